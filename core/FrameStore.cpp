#include "core/FrameStore.h"

#include <cassert>
#include <cstddef>
#include <string>

#include "core/Cursor.h"
#include "core/MainScreen.h"
#include "toolkit/Prompts.h"

namespace sw {
namespace {

// A page that is not in view keeps the picture of the whole storage area and one spare element.
constexpr int kPageArraySize = ImageArraySize(635, 147) + 1;

IntArray& Page(Editor& editor, int page) {
  return editor.FramePage[static_cast<std::size_t>(page)];
}

int SlotX(const Editor& editor, int slot) {
  return editor.SlotTable[static_cast<std::size_t>(slot)][1];
}
int SlotY(const Editor& editor, int slot) {
  return editor.SlotTable[static_cast<std::size_t>(slot)][2];
}

// Leaves page `from` and shows page `to`: the screen's storage area goes into the array of the page
// left, and the array of the page shown gives up its picture, which is now on the screen.
void TurnPage(Editor& editor, int to) {
  const int from = editor.CurrentPage;
  editor.CurrentPage = to;
  IntArray& left = Page(editor, from);
  left.Redim(kPageArraySize);
  editor.screen.GetImage(1, 202, 635, 348, left);
  IntArray& shown = Page(editor, to);
  const bool drawn = editor.screen.PutImage(1, 202, shown, 0, PutAction::Pset);
  assert(drawn && "a page not in view must hold the picture of its storage area");
  (void)drawn;
  shown.Redim(2);
  ShowPageStatus(editor);
}

void DrawSelectionBox(Editor& editor, int col, int row, int colour) {
  const int s = 53 * col - 52;
  const int t = 37 * row + 165;
  Screen& screen = editor.screen;
  screen.DrawLine(s + 1, t + 1, s + 50, t + 1, colour);
  screen.DrawLine(s + 50, t + 1, s + 50, t + 34, colour);
  screen.DrawLine(s + 50, t + 34, s + 1, t + 34, colour);
  screen.DrawLine(s + 1, t + 34, s + 1, t + 1, colour);
}

}  // namespace

// Slots run left to right, then top to bottom; each entry is the top-left corner of the slot's
// 48 x 32 frame area, two pixels inside its cell.
void FillSlotTable(Editor& editor) {
  int slot = 1;
  for (int y = 204; y <= 315; y += 37) {
    for (int x = 3; x <= 586; x += 53) {
      editor.SlotTable[static_cast<std::size_t>(slot)] = {0, x, y};
      ++slot;
    }
  }
}

void PreviousPage(Editor& editor) {
  TurnPage(editor, editor.CurrentPage == 1 ? 6 : editor.CurrentPage - 1);
}

void NextPage(Editor& editor) {
  TurnPage(editor, editor.CurrentPage == 6 ? 1 : editor.CurrentPage + 1);
}

int PickFrame(Editor& editor, int lockPage) {
  int col = 1;
  int row = 1;
  for (;;) {
    DrawSelectionBox(editor, col, row, 15);
    PauseWithPointer(editor, 0.08);
    DrawSelectionBox(editor, col, row, 0);
    PauseWithPointer(editor, 0.08);

    const std::string key = editor.keyboard.ReadKey();
    if (key.size() == 2 && key[0] == '\0') {
      switch (static_cast<unsigned char>(key[1])) {
        case 72:
          if (row > 1) --row;
          break;
        case 80:
          if (row < 4) ++row;
          break;
        case 75:
          if (col > 1) --col;
          break;
        case 77:
          if (col < 12) ++col;
          break;
        case 73:
          if (lockPage != 1) PreviousPage(editor);
          break;
        case 81:
          if (lockPage != 1) NextPage(editor);
          break;
        default:
          break;
      }
    } else if (key == "\r") {
      return 12 * (row - 1) + col;
    } else if (key == "\x1b") {
      return 0;
    }

    const ButtonPress left = ButtonPresses(editor, 0);
    if (left.presses <= 0) continue;
    const int x = left.x;
    const int y = left.y;
    if (y >= 104 && y <= 111 && x > 292) {
      if (lockPage != 1 && x >= 488 && x <= 543) PreviousPage(editor);
      if (lockPage != 1 && x >= 544 && x <= 599) NextPage(editor);
    } else if (y < 202) {
      return 0;
    } else if (x >= 1 && x <= 635 && y <= 348) {
      // A click on a column line counts for the column to its right, on a row line for the row
      // above it.
      return 12 * ((y - 202) / 37) + x / 53 + 1;
    }
  }
}

void GetFrame(Editor& editor) {
  ShowPrompt(editor, {"Get Frame:  Select a frame from the",
                      "storage area to be moved to the active", "frame."});
  const int slot = PickFrame(editor, 0);
  if (slot != 0) {
    ShowPrompt(editor, {"Working..."});
    const int x = SlotX(editor, slot);
    const int y = SlotY(editor, slot);
    IntArray work(ImageArraySize(editor.FrameWidth, editor.FrameHeight));
    editor.screen.GetImage(x, y, x + editor.FrameWidth - 1, y + editor.FrameHeight - 1, work);
    editor.screen.ClearRect(x, y, x + 48, y + 32);
    editor.screen.ClearRect(303, 159, 350, 190);
    editor.screen.PutImage(303, 159, work, 0, PutAction::Xor);
    RefreshEditGrid(editor);
    ResetDrawState(editor);
  }
  ShowDrawMode(editor);
}

void PutFrame(Editor& editor) {
  ShowPrompt(editor, {"Put Frame: Select a frame in the storage",
                      "area to receive the image from the", "active frame."});
  const int slot = PickFrame(editor, 0);
  if (slot != 0) {
    ClearPromptArea(editor);
    IntArray work(ImageArraySize(editor.FrameWidth, editor.FrameHeight));
    editor.screen.GetImage(303, 159, 302 + editor.FrameWidth, 158 + editor.FrameHeight, work);
    editor.screen.ClearRect(303, 159, 350, 190);
    editor.screen.ClearRect(1, editor.EditGridTop + 1, 6 * editor.FrameWidth,
                            6 * editor.FrameHeight + editor.EditGridTop);
    const int x = SlotX(editor, slot);
    const int y = SlotY(editor, slot);
    editor.screen.ClearRect(x, y, x + 48, y + 32);
    editor.screen.PutImage(x, y, work, 0, PutAction::Xor);
    ResetDrawState(editor);
  }
  ShowDrawMode(editor);
}

// Reading a pixel is far cheaper than drawing a cell, so only the cells whose colour changed are
// drawn; a refresh after a one-pixel change costs little more than reading the view.
void RefreshEditGrid(Editor& editor) {
  Screen& screen = editor.screen;
  for (int j = 1; j <= editor.FrameHeight; ++j) {
    const int top = editor.EditGridTop + 6 * j - 5;
    for (int i = 1; i <= editor.FrameWidth; ++i) {
      const int colour = screen.GetPixel(302 + i, 158 + j);
      const int left = 6 * i - 5;
      if (screen.GetPixel(left, top) == colour) continue;
      for (int k = 0; k <= 5; ++k) {
        screen.DrawLine(left, top + k, left + 5, top + k, colour);
      }
    }
  }
}

}  // namespace sw
