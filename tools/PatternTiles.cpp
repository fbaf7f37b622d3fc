/*
 * Decodes and draws 8 x 8 pattern tiles and runs the window in which one of 48 is chosen.
 * DrawPatternChooser has to come before ChooseFillPattern, which only blinks a box over the grid
 * already on the screen. Each StepPatternChooser overload answers with nothing to go on, or with a
 * number that ends the choice, 0 meaning that the user gave up.
 */
#include "tools/PatternTiles.h"

#include <cassert>

#include "core/Cursor.h"
#include "core/ScreenRegions.h"
#include "screen/ScreenText.h"
#include "toolkit/InputLoop.h"
#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {

namespace {

// Cells count from 1, row by row: column 3 of row 2 is 12 * 1 + 3 = 15. The number is also the
// index into the tile array, and 0 stays free for giving up.
int CellNumber(const PatternChooser& chooser) {
  return kPatternColumns * (chooser.row - 1) + chooser.col;
}

}  // namespace

int PatternTilePixel(std::string_view tile, int column, int row) {
  assert(tile.size() == kPatternTileBytes);
  assert(column >= 0 && column < 8 && row >= 0 && row < 8);
  int attribute = 0;
  for (int plane = 0; plane < 4; ++plane) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed.
    const auto bits = static_cast<unsigned char>(tile[static_cast<std::size_t>(4 * row + plane)]);
    // For column 2 of row 1 this tests bit 5 of bytes 4 to 7; if it is set in planes 0 and 2 only,
    // the attribute is 1 + 4 = 5.
    if ((bits >> (7 - column) & 1) != 0) attribute |= 1 << plane;
  }
  return attribute;
}

// Sets all 64 pixels, those of attribute 0 too, so the tile covers whatever was there.
void DrawPatternTile(Screen& screen, int x, int y, std::string_view tile) {
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column)
      screen.SetPixel(x + column, y + row, PatternTilePixel(tile, column, row));
  }
}

// The count runs in the window while the pictures are drawn, so a slow screen shows progress.
void DrawPatternChooser(Editor& editor, const std::array<std::string, 49>& tiles) {
  Screen& screen = editor.screen;
  OpenWindow(editor, kPatternChooserCol, kPatternChooserRow, kPatternChooserWidth,
             kPatternChooserHeight);
  screen.SetTextColor(15);
  screen.PrintAt(editor.WindowRow, editor.WindowCol, " Working...");
  const ScreenBox& grid = kPatternGridLines;
  // One line more than there are columns, so that the last cell gets its right edge.
  for (int a = 0; a <= kPatternColumns; ++a) {
    const int x = grid.x1 + kPatternCellSize * a;
    screen.DrawLine(x, grid.y1, x, grid.y2, 15);
  }
  for (int b = 0; b <= kPatternRows; ++b) {
    const int y = grid.y1 + kPatternCellSize * b;
    screen.DrawLine(grid.x1, y, grid.x2, y, 15);
  }
  // Starts at 1, so element 0 of the array is not drawn.
  for (int n = 1; n <= kPatternColumns * kPatternRows; ++n) {
    screen.PrintAt(editor.WindowRow + 1, editor.WindowCol, FormatNumber(n));
    DrawPatternTile(screen, PatternPictureX(n), PatternPictureY(n),
                    tiles[static_cast<std::size_t>(n)]);
  }
  // This line and the next are printed over the "Working..." text and the count.
  screen.PrintAt(editor.WindowRow, editor.WindowCol, " Use the cursor keys or the mouse to");
  screen.PrintAt(editor.WindowRow + 1, editor.WindowCol, " select a fill pattern.");
  screen.PrintAt(editor.WindowRow + 16, editor.WindowCol, " Press [Esc] to abort this function.");
}

std::optional<int> StepPatternChooser(PatternChooser& chooser, std::string_view key) {
  if (const Arrow arrow = ArrowOf(key); arrow != Arrow::None) {
    GridSelection selection{chooser.col, chooser.row, 1, kPatternColumns, 1, kPatternRows};
    MoveSelection(selection, arrow);
    chooser.col = selection.col;
    chooser.row = selection.row;
    return std::nullopt;
  }
  if (key == "\r") return CellNumber(chooser);
  if (key == "\x1b") return 0;
  return std::nullopt;
}

std::optional<int> StepPatternChooser(const ButtonPress& left) {
  if (left.presses == 0) return std::nullopt;
  // Tested first, so that PatternCellAt is asked only about points inside the grid.
  if (!kPatternGridClick.Contains(left.x, left.y)) return 0;
  return PatternCellAt(left.x, left.y);
}

int ChooseFillPattern(Editor& editor) {
  PatternChooser chooser;
  const auto blink = [&] {
    // Worked out once per blink and drawn in 0 before the blink ends, so a later move leaves no
    // box behind at the old cell.
    const ScreenBox box = PatternSelectionBox(chooser.col, chooser.row);
    editor.screen.DrawBox(box, kWhite);
    PauseWithPointer(editor, 0.08);
    editor.screen.DrawBox(box, 0);
    PauseWithPointer(editor, 0.08);
  };
  return RunInputLoop(editor, LoopButtons::Left, blink, [&](const ModalInput& input) {
    return input.source == ModalInput::Source::Key ? StepPatternChooser(chooser, input.key)
                                                   : StepPatternChooser(input.press);
  });
}

}  // namespace sw
