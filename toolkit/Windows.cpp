/*
 * Keeps the single pop-up window, whose place, inner size and saved background live in
 * ToolkitState. OpenWindow records the inside, saves the pixels under the box, clears them and
 * draws the frame; callers then print relative to WindowRow and WindowCol. CloseWindow puts the
 * pixels back and forgets the place, so a window has to be closed before the next one is opened.
 */
#include "toolkit/Windows.h"

#include <cassert>
#include <string>

namespace sw {

void OpenWindow(ToolkitState& toolkit, int col, int row, int width, int height) {
  Screen& screen = toolkit.screen;
  toolkit.WindowCol = col + 1;
  toolkit.WindowRow = row + 1;
  toolkit.WindowInnerWidth = width - 2;
  toolkit.WindowInnerHeight = height - 2;

  // The capture covers exactly the window's cells, so closing it restores every pixel it hid.
  // Only CloseWindow puts it back, so it keeps the pixels as they are rather than GET's planes.
  const int x1 = 8 * col - 8;
  const int y1 = 8 * row - 8;
  // Cells are 8 pixels wide, count from 1, and both corners are inclusive: col 25 with width 32
  // covers x 192 to 447.
  const int x2 = 8 * col + 8 * width - 9;
  const int y2 = 8 * row + 8 * height - 9;
  toolkit.WindowSave.Redim(ImageArraySize(8 * width, 8 * height) + 1);
  [[maybe_unused]] const bool saved = screen.SavePixels(x1, y1, x2, y2, toolkit.WindowSave);
  assert(saved && "a window must lie on the screen");
  screen.ClearRect(x1, y1, x2, y2);

  const int callerColor = screen.TextColor();
  screen.SetTextColor(15);
  const int right = col + width - 1;
  const int bottom = row + height - 1;
  screen.PrintAt(row, col, kFrameTopLeft);
  screen.PrintAt(row, right, kFrameTopRight);
  screen.PrintAt(bottom, right, kFrameBottomRight);
  screen.PrintAt(bottom, col, kFrameBottomLeft);
  for (int m = 1; m <= width - 2; ++m) {
    screen.PrintAt(row, col + m, kFrameHorizontal);
    screen.PrintAt(bottom, col + m, kFrameHorizontal);
  }
  for (int m = 1; m <= height - 2; ++m) {
    screen.PrintAt(row + m, col, kFrameVertical);
    screen.PrintAt(row + m, right, kFrameVertical);
  }
  screen.SetTextColor(callerColor);
}

void CloseWindow(ToolkitState& toolkit) {
  // With no window open the save holds no picture and nothing is put back.
  toolkit.screen.RestorePixels(8 * toolkit.WindowCol - 16, 8 * toolkit.WindowRow - 16,
                               toolkit.WindowSave);
  // Dropping the picture makes a repeated close do nothing.
  toolkit.WindowSave.Redim(2);
  toolkit.WindowCol = 1;
  toolkit.WindowRow = 1;
}

// Only the inside cells are cleared, so the frame stays.
void ClearWindow(ToolkitState& toolkit) {
  toolkit.screen.ClearRect(8 * toolkit.WindowCol - 8, 8 * toolkit.WindowRow - 8,
                           8 * (toolkit.WindowCol + toolkit.WindowInnerWidth) - 9,
                           8 * (toolkit.WindowRow + toolkit.WindowInnerHeight) - 9);
}

void OpenCentredWindow(ToolkitState& toolkit, int innerWidth, int innerHeight) {
  // An inside of 30 by 10 becomes a 32 by 12 frame at column 24, row 16.
  const int width = innerWidth + 2;
  const int height = innerHeight + 2;
  OpenWindow(toolkit, 40 - width / 2, 22 - height / 2, width, height);
}

void ShowAbortBox(ToolkitState& toolkit) {
  Screen& screen = toolkit.screen;
  // Width 32 leaves 30 cells inside, exactly the length of the dashes and the heading. Details can
  // start at WindowRow + 3.
  OpenWindow(toolkit, 25, 12, 32, 23);
  const std::string dashes(30, '-');
  screen.SetTextColor(15);
  screen.PrintAt(toolkit.WindowRow, toolkit.WindowCol, dashes);
  screen.PrintAt(toolkit.WindowRow + 1, toolkit.WindowCol, "***ERROR - FUNCTION ABORTED***");
  screen.PrintAt(toolkit.WindowRow + 2, toolkit.WindowCol, dashes);
}

}  // namespace sw
