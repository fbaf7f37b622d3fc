#include "shell/Initialise.h"

#include <string>

#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "files/StartupLoads.h"
#include "shell/Startup.h"
#include "toolkit/Prompts.h"

namespace sw {

namespace {

// The glyph is printed between brackets; the left and right arrows are cut behind their heads and
// given a shaft, so that they read as arrows and not as bare triangles.
void BuildDirectionButton(Editor& editor, char glyph, int shaftX, IntArray& button) {
  Screen& screen = editor.screen;
  screen.SetTextColor(kWhite);
  screen.PrintAt(1, 1, std::string{'[', glyph, ']'});
  if (shaftX > 0) {
    for (int x = shaftX; x <= shaftX + 2; ++x)
      screen.DrawLine(x, 0, x, 7, 0);
    screen.DrawLine(shaftX, 3, shaftX + 2, 3, kWhite);
  }
  CaptureInverseButton(editor, button);
  screen.ClearRect(0, 0, 32, 20);
}

void SetStartState(Editor& editor) {
  editor.FrameWidth = 48;
  editor.FrameHeight = 32;
  editor.CurrentColor = 8;
  editor.CursorX = 1;
  editor.CursorY = 1;
  editor.PromptCol = 39;
  editor.PromptRow = 3;
  editor.EditGridTop = 8;
  editor.DrawMode = 0;
  // No mode has been shown yet, so the first pass shows the mode whatever a first command chose;
  // with a valid mode here, choosing that mode before the first pass ended left the area blank.
  editor.ShownDrawMode = -1;
  editor.CurrentPage = 1;
  editor.ActiveFrameWarnings = 1;
  FillSlotTable(editor);
}

}  // namespace

void BuildDirectionButtons(Editor& editor) {
  editor.screen.SetViewport(0, 0, 32, 20);
  BuildDirectionButton(editor, '\x11', 13, editor.ArrowLeftButton);
  BuildDirectionButton(editor, '\x10', 7, editor.ArrowRightButton);
  BuildDirectionButton(editor, '\x18', 0, editor.ArrowUpButton);
  BuildDirectionButton(editor, '\x19', 0, editor.ArrowDownButton);
  editor.screen.ResetViewport();
}

void BuildCursorImages(Editor& editor) {
  Screen& screen = editor.screen;
  for (int y = 0; y <= 5; ++y)
    screen.DrawLine(0, y, 5, y, kWhite);
  screen.GetImage(0, 0, 5, 5, editor.CursorBlock);
  screen.ClearScreen();
  screen.SetTextColor(kWhite);
  screen.PrintAt(1, 1, "\x19");
  screen.GetImage(0, 0, 7, 7, editor.ColorMarker);
  screen.ClearScreen();
}

bool Initialise(Editor& editor, std::string& failedFile) {
  Screen& screen = editor.screen;
  screen.ClearScreen();
  screen.SetTextColor(kWhite);
  screen.PrintAt(2, 1, "Initializing...");
  if (!LoadPatternLibrary(editor)) {
    failedFile = "SWPATS.SW";
    return false;
  }
  if (!LoadUserPatterns(editor)) {
    failedFile = "USERPATS.PAT";
    return false;
  }
  BuildDirectionButtons(editor);
  editor.PaletteArray = editor.DefaultPalette;
  editor.OrdinalNames = MakeOrdinalNames();
  BuildCursorImages(editor);
  ResetMouse(editor);
  SetStartState(editor);
  return true;
}

}  // namespace sw
