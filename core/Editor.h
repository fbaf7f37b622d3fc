#pragma once

#include <array>
#include <string>

#include "core/NotedWork.h"
#include "core/UndoHistory.h"
#include "formats/IntArray.h"
#include "formats/PaletteFile.h"
#include "platform/Services.h"
#include "toolkit/ToolkitState.h"

namespace sw {

// The editor's shared state: every array and number the commands share, in one place for the whole
// run. The run owns it and passes it by reference; commands are functions on it and on the screen.
struct Editor : ToolkitState {
  explicit Editor(Services& services) : ToolkitState(services), disk(services.disk) {}

  Disk& disk;

  // Palettes: attribute i shows EGA colour [i].
  std::array<int, 16> ProgramPalette = kProgramPalette;
  std::array<int, 16> DefaultPalette = kDefaultPalette;
  std::array<int, 16> PaletteArray = kDefaultPalette;
  int ProgramColorsInverted = 0;

  // Small images built at start-up.
  IntArray CursorBlock{101};
  IntArray ColorMarker{101};
  IntArray CursorUnder{101};
  IntArray ArrowLeftButton{101}, ArrowRightButton{101}, ArrowUpButton{101}, ArrowDownButton{101};
  IntArray ColorDownButton{101}, ColorUpButton{101};
  IntArray ButtonBarImage{2};

  // Frame store: FramePage[1..6]; the current page's array holds 2 elements, the others the
  // picture of the storage area. SlotTable[n] = {unused, x, y} for slot n = 1..48.
  std::array<IntArray, 7> FramePage{};
  std::array<std::array<int, 3>, 49> SlotTable{};
  std::array<std::string, 257> OrdinalNames{};

  // Fill patterns: 32-byte tiles. UserPatterns[1..48], PatternLibrary[page 1..8][1..48].
  std::array<std::string, 49> UserPatterns{};
  std::array<std::array<std::string, 49>, 9> PatternLibrary{};

  // Frame, cursor and drawing state.
  int FrameWidth = 48;
  int FrameHeight = 32;
  int CurrentColor = 8;
  int CurrentPage = 1;
  int CursorX = 1;
  int CursorY = 1;
  int ShownCursorX = 0;
  int ShownCursorY = 0;
  int PromptCol = 39;
  int PromptRow = 3;
  int EditGridTop = 8;
  int DrawMode = 0;        // 0 dot, 1 line, 2 continuous line
  int ShownDrawMode = -1;  // none shown yet
  int LinePending = 0;     // 2 while the first end of a line is recorded
  int LineStartX = 0;
  int LineStartY = 0;
  int ChainActive = 0;  // not 0 while a continuous line has a last point
  int ChainLastX = 0;
  int ChainLastY = 0;

  // 1 while the pattern edit mode's loop runs. The storage area is then the board of patterns,
  // not a page, so the pages do not turn.
  int PatternEditActive = 0;

  // Files.
  int ActiveFrameWarnings = 1;
  int ErrorFlag = 0;  // 0 none, 1 a guarded step failed, 2 a frame set failed its test drawing
  std::string FilePath;
  std::string FileMask;

  // The commands' changes to the work, for undo and redo, and the work as it was when it was last
  // noted, at the start and the end of every command, which the next change is told against.
  UndoHistory ChangeHistory;
  NotedWork WorkAsNoted;
};

}  // namespace sw
