#include "tools/PatternFill.h"

#include <string>

#include "core/Cursor.h"
#include "core/MainScreen.h"
#include "toolkit/Windows.h"
#include "tools/PatternTiles.h"
#include "tools/Shapes.h"

namespace sw {

int TurnLibraryPage(int page, int cell) {
  if (cell == kNextPageCell) return page % kLibraryPages + 1;
  if (cell == kPreviousPageCell) return (page + kLibraryPages - 2) % kLibraryPages + 1;
  return page;
}

void TileFillAtCursor(Editor& editor, std::string_view tile, int border) {
  ShowPrompt(editor, {"Working..."});
  BeginFrameDrawing(editor);
  editor.screen.TileFill(editor.CursorX - 1, editor.CursorY - 1, tile, border);
  EndFrameDrawing(editor);
}

// The library's page starts at 1 each time and lives only while the command runs. Giving up in
// the chooser ends the command with the drawing-mode label still in the prompt area, so nothing
// more is shown then.
void PatternFill(Editor& editor, bool fromLibrary) {
  int page = 1;
  int cell = 0;
  for (;;) {
    DrawPatternChooser(editor, fromLibrary ? editor.PatternLibrary[static_cast<std::size_t>(page)]
                                           : editor.UserPatterns);
    cell = ChooseFillPattern(editor);
    CloseWindow(editor);
    if (cell == 0) return;
    if (!fromLibrary || (cell != kNextPageCell && cell != kPreviousPageCell)) break;
    page = TurnLibraryPage(page, cell);
  }
  const std::string tile =
      fromLibrary
          ? editor.PatternLibrary[static_cast<std::size_t>(page)][static_cast<std::size_t>(cell)]
          : editor.UserPatterns[static_cast<std::size_t>(cell)];

  ShowPrompt(editor, {"Pattern Fill: Select the color to stop", "filling at."});
  const int border = PickColor(editor);
  if (border < 0 || !AskPoint(editor, "Patter Fill: Select area to fill.")) {
    ShowDrawMode(editor);
    return;
  }
  TileFillAtCursor(editor, tile, border);
}

void UserPatternFill(Editor& editor) {
  PatternFill(editor, false);
}

void LibraryPatternFill(Editor& editor) {
  PatternFill(editor, true);
}

}  // namespace sw
