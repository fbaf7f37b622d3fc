#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/CommandMenu.h"
#include "core/Editor.h"
#include "core/ScreenRegions.h"

namespace sw {

// How a mode runs one of its commands.
enum class RunAs {
  // As it is: undo and redo, the colour steps of a mode whose commands are no steps.
  Plain,
  // As one step of the undo history, with whatever the command does until it returns.
  Step,
  // As it is, and then the mode's banner is shown again: the command printed its own prompt.
  ThenBanner,
};

struct ModeCommand {
  Command command = nullptr;
  RunAs runAs = RunAs::Plain;
};

// An ordinary key, by the characters that give it (letters in both cases).
struct ModeKey {
  std::string_view keys;
  ModeCommand command;
};

// An extended key, by its scan code; the cursor keys need no row, every mode moves the cursor.
struct ModeScanKey {
  int scanCode;
  ModeCommand command;
};

// The buttons of the button bar, left to right.
enum class BarButton { GetFrame, PutFrame, PageUp, PageDown, EraseFrame };
inline constexpr int kBarButtonCount = 5;

// What a loop of the editor offers and how it runs it: the main loop and the pattern edit mode
// are two of these, run by the same dispatch and the same pass.
struct Mode {
  std::span<const ModeKey> keys{};
  std::span<const ModeScanKey> scanKeys{};
  // By CommandBarField; a field without a command does nothing.
  std::array<ModeCommand, kCommandBarFieldCount> commandBar{};
  // A press on "[Esc] Abort" from its second pixel column, before the field's own command.
  ModeCommand abortCorner{};
  // By BarButton.
  std::array<ModeCommand, kBarButtonCount> buttonBar{};
  ModeCommand actualSizeClick{};
  ModeCommand storageClick{};
  // How a left press in the edit grid draws, with the drag that follows.
  RunAs gridPress = RunAs::Plain;
  // What ThenBanner shows again.
  Command banner = nullptr;
  // The prompt area shows the drawing mode whenever it changed.
  bool showsDrawMode = false;
  // The mode lasts while this holds; a mode without it lasts until the program ends.
  bool (*lasts)(const Editor& editor) = nullptr;
};

// Runs one command as the mode says.
void RunModeCommand(Editor& editor, const Mode& mode, const ModeCommand& command);
// One ReadKey answer: an extended key by its row or as a cursor key, an ordinary key by its row.
void DispatchModeKey(Editor& editor, const Mode& mode, std::string_view key);
// Reads one waiting key, if any, and dispatches it.
void HandleModeKey(Editor& editor, const Mode& mode);
// The presses since the last pass: the right button moves the cursor in the edit grid, the left
// button draws there or runs the command of the region it pressed. Only the position of each
// button's last press counts, so several presses between two passes act once.
void HandleModeMouse(Editor& editor, const Mode& mode);

// How one pass of a mode's loop ended.
enum class PassEnd { Continue, Leave, Quit };

// One pass: the cursor blinks with the pointer shown only while the pass waits, one key and then
// the mouse are dispatched, and the status fields follow what changed. The rest of a pass is left
// out once the mode or the program has ended in it.
PassEnd RunModePass(Editor& editor, const Mode& mode);

}  // namespace sw
