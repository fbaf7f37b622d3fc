#include "toolkit/Windows.h"

#include <cassert>
#include <string>

namespace sw {

void OpenWindow(Editor& editor, int col, int row, int width, int height) {
  Screen& screen = editor.screen;
  editor.WindowCol = col + 1;
  editor.WindowRow = row + 1;
  editor.WindowInnerWidth = width - 2;
  editor.WindowInnerHeight = height - 2;

  // The capture covers exactly the window's cells, so closing it restores every pixel it hid.
  const int x1 = 8 * col - 8;
  const int y1 = 8 * row - 8;
  const int x2 = 8 * col + 8 * width - 9;
  const int y2 = 8 * row + 8 * height - 9;
  editor.WindowSave.Redim(ImageArraySize(8 * width, 8 * height) + 1);
  [[maybe_unused]] const bool saved = screen.GetImage(x1, y1, x2, y2, editor.WindowSave);
  assert(saved && "a window must lie on the screen");
  screen.ClearRect(x1, y1, x2, y2);

  const int callerColour = screen.TextColor();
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
  screen.SetTextColor(callerColour);
}

void CloseWindow(Editor& editor) {
  // With no window open the save holds no picture and PutImage draws nothing.
  editor.screen.PutImage(8 * editor.WindowCol - 16, 8 * editor.WindowRow - 16, editor.WindowSave, 0,
                         PutAction::Pset);
  editor.WindowSave.Redim(2);
  editor.WindowCol = 1;
  editor.WindowRow = 1;
}

void ClearWindow(Editor& editor) {
  editor.screen.ClearRect(8 * editor.WindowCol - 8, 8 * editor.WindowRow - 8,
                          8 * (editor.WindowCol + editor.WindowInnerWidth) - 9,
                          8 * (editor.WindowRow + editor.WindowInnerHeight) - 9);
}

void OpenCentredWindow(Editor& editor, int innerWidth, int innerHeight) {
  const int width = innerWidth + 2;
  const int height = innerHeight + 2;
  OpenWindow(editor, 40 - width / 2, 22 - height / 2, width, height);
}

void ShowAbortBox(Editor& editor) {
  Screen& screen = editor.screen;
  OpenWindow(editor, 25, 12, 32, 23);
  const std::string dashes(30, '-');
  screen.SetTextColor(15);
  screen.PrintAt(editor.WindowRow, editor.WindowCol, dashes);
  screen.PrintAt(editor.WindowRow + 1, editor.WindowCol, "***ERROR - FUNCTION ABORTED***");
  screen.PrintAt(editor.WindowRow + 2, editor.WindowCol, dashes);
}

}  // namespace sw
