#include "core/FrameStore.h"

#include <cassert>
#include <cstddef>
#include <string>

#include "core/Cursor.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "toolkit/InputLoop.h"
#include "toolkit/Prompts.h"

namespace sw {
namespace {

IntArray& Page(Editor& editor, int page) {
  return editor.FramePage[static_cast<std::size_t>(page)];
}

int SlotTableX(const Editor& editor, int slot) {
  return editor.SlotTable[static_cast<std::size_t>(slot)][1];
}
int SlotTableY(const Editor& editor, int slot) {
  return editor.SlotTable[static_cast<std::size_t>(slot)][2];
}

// Leaves page `from` and shows page `to`: the screen's storage area goes into the array of the page
// left, and the array of the page shown gives up its picture, which is now on the screen. While
// the pattern edit mode lasts nothing turns: the board would be filed away as a page, and leaving
// the mode would put the page it kept over whichever page was then in view.
void TurnPage(Editor& editor, int to) {
  if (editor.PatternEditActive != 0) return;
  const int from = editor.CurrentPage;
  editor.CurrentPage = to;
  IntArray& left = Page(editor, from);
  left.Redim(kPageArraySize);
  editor.screen.GetImage(kStorageArea, left);
  IntArray& shown = Page(editor, to);
  const bool drawn =
      editor.screen.PutImage(kStorageArea.x1, kStorageArea.y1, shown, 0, PutAction::Pset);
  assert(drawn && "a page not in view must hold the picture of its storage area");
  (void)drawn;
  shown.Redim(2);
  ShowPageStatus(editor);
}

int SlotOf(int col, int row) {
  return kSlotColumns * (row - 1) + col;
}

}  // namespace

// Slots run left to right, then top to bottom; each entry is the top-left corner of the slot's
// 48 x 32 frame area, two pixels inside its cell.
void FillSlotTable(Editor& editor) {
  for (int slot = 1; slot <= kSlotsPerPage; ++slot) {
    editor.SlotTable[static_cast<std::size_t>(slot)] = {0, SlotX(slot), SlotY(slot)};
  }
}

void PreviousPage(Editor& editor) {
  TurnPage(editor, editor.CurrentPage == 1 ? 6 : editor.CurrentPage - 1);
}

void NextPage(Editor& editor) {
  TurnPage(editor, editor.CurrentPage == 6 ? 1 : editor.CurrentPage + 1);
}

PickFrameState StartPickFrame(int lockPage) {
  return {{1, 1, 1, kSlotColumns, 1, kSlotRows}, lockPage};
}

int SelectedSlot(const PickFrameState& pick) {
  return SlotOf(pick.selection.col, pick.selection.row);
}

std::optional<int> StepPickFrame(Editor& editor, PickFrameState& pick, const ModalInput& input) {
  const bool pagesTurn = pick.lockPage != 1;
  if (input.source == ModalInput::Source::Key) {
    const std::string& key = input.key;
    if (const Arrow arrow = ArrowOf(key); arrow != Arrow::None) {
      MoveSelection(pick.selection, arrow);
    } else if (ScanCodeOf(key) == kScanPageUp) {
      if (pagesTurn) PreviousPage(editor);
    } else if (ScanCodeOf(key) == kScanPageDown) {
      if (pagesTurn) NextPage(editor);
    } else if (key == "\r") {
      return SelectedSlot(pick);
    } else if (key == "\x1b") {
      return 0;
    }
    return std::nullopt;
  }
  const int x = input.press.x;
  const int y = input.press.y;
  if (kButtonBarClick.Contains(x, y)) {
    if (pagesTurn && kPageUpButton.Contains(x, y)) PreviousPage(editor);
    if (pagesTurn && kPageDownButton.Contains(x, y)) NextPage(editor);
  } else if (y < kStorageArea.y1) {
    return 0;
  } else if (kStorageArea.Contains(x, y)) {
    // A click on a column line counts for the column to its right, on a row line for the row
    // above it.
    return SlotAt(x, y);
  }
  return std::nullopt;
}

int PickFrame(Editor& editor, int lockPage) {
  PickFrameState pick = StartPickFrame(lockPage);
  const auto blink = [&] {
    editor.screen.DrawBox(SlotSelectionBox(SelectedSlot(pick)), kWhite);
    PauseWithPointer(editor, 0.08);
    editor.screen.DrawBox(SlotSelectionBox(SelectedSlot(pick)), 0);
    PauseWithPointer(editor, 0.08);
  };
  return RunInputLoop(editor, LoopButtons::Left, blink,
                      [&](const ModalInput& input) { return StepPickFrame(editor, pick, input); });
}

void GetFrame(Editor& editor) {
  ShowPrompt(editor, {"Get Frame:  Select a frame from the",
                      "storage area to be moved to the active", "frame."});
  const int slot = PickFrame(editor, 0);
  if (slot != 0) {
    ShowPrompt(editor, {"Working..."});
    const int x = SlotTableX(editor, slot);
    const int y = SlotTableY(editor, slot);
    IntArray work(ImageArraySize(editor.FrameWidth, editor.FrameHeight));
    editor.screen.GetImage(x, y, x + editor.FrameWidth - 1, y + editor.FrameHeight - 1, work);
    editor.screen.ClearRect(SlotBox(slot));
    editor.screen.ClearRect(kActualSizeView);
    editor.screen.PutImage(kActualSizeView.x1, kActualSizeView.y1, work, 0, PutAction::Xor);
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
    editor.screen.GetImage(ActualSizeFrame(editor.FrameWidth, editor.FrameHeight), work);
    editor.screen.ClearRect(kActualSizeView);
    editor.screen.ClearRect(
        EditGridFrame(editor.FrameWidth, editor.FrameHeight, editor.EditGridTop));
    editor.screen.ClearRect(SlotBox(slot));
    editor.screen.PutImage(SlotTableX(editor, slot), SlotTableY(editor, slot), work, 0,
                           PutAction::Xor);
    ResetDrawState(editor);
  }
  ShowDrawMode(editor);
}

}  // namespace sw
