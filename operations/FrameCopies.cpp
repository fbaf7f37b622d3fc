#include "operations/FrameCopies.h"

#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "files/FileQuestions.h"

namespace sw {
namespace {

// A stored frame together with the column and the row after it, which the store leaves blank.
IntArray CaptureSlotBlock(Editor& editor, int slot) {
  IntArray block(ImageArraySize(editor.FrameWidth + 1, editor.FrameHeight + 1));
  editor.screen.GetImage(SlotX(slot), SlotY(slot), SlotX(slot) + editor.FrameWidth,
                         SlotY(slot) + editor.FrameHeight, block);
  return block;
}

// The whole 49 x 33 block of the slot is cleared first, so XOR draws a plain copy.
void PlaceSlotBlock(Editor& editor, int slot, const IntArray& block) {
  editor.screen.ClearRect(SlotBox(slot));
  editor.screen.PutImage(SlotX(slot), SlotY(slot), block, 0, PutAction::Xor);
}

}  // namespace

void DuplicateFrame(Editor& editor) {
  ShowPrompt(editor, {"Duplicate: Select frame to duplicate."});
  const int source = PickFrame(editor, 0);
  if (source != 0) {
    const IntArray block = CaptureSlotBlock(editor, source);
    ShowPrompt(editor, {"Duplicate:  Place duplicate where?"});
    const int target = PickFrame(editor, 0);
    if (target != 0) PlaceSlotBlock(editor, target, block);
  }
  ShowDrawMode(editor);
}

// The same slot picked twice would be cleared and drawn over twice with XOR, which wipes it; an
// exchange of a frame with itself changes nothing, so nothing is drawn.
void ExchangeFrames(Editor& editor) {
  ShowPrompt(editor, {"Exchange: Select first frame to exchange."});
  const int first = PickFrame(editor, 1);
  if (first != 0) {
    const IntArray firstBlock = CaptureSlotBlock(editor, first);
    ShowPrompt(editor, {"Exchange: Select second frame to exchange."});
    const int second = PickFrame(editor, 1);
    if (second != 0 && second != first) {
      const IntArray secondBlock = CaptureSlotBlock(editor, second);
      PlaceSlotBlock(editor, first, secondBlock);
      PlaceSlotBlock(editor, second, firstBlock);
    }
  }
  ShowDrawMode(editor);
}

// The bottom frame is fetched as Get fetches a frame, at the current size only: a slot may hold a
// larger frame stored before the size was reduced, and its pixels beyond the current size must
// not come into the view beside the frame.
void OverlayFrames(Editor& editor) {
  if (ConfirmEraseActiveFrame(editor) != 1) {
    ShowDrawMode(editor);
    return;
  }
  ShowPrompt(editor, {"Overlay: Select first (bottom) frame."});
  const int bottom = PickFrame(editor, 0);
  if (bottom == 0) {
    ShowDrawMode(editor);
    return;
  }
  Screen& screen = editor.screen;
  const int width = editor.FrameWidth;
  const int height = editor.FrameHeight;
  ShowPrompt(editor, {"Working..."});
  IntArray frame(ImageArraySize(width, height));
  screen.GetImage(SlotX(bottom), SlotY(bottom), SlotX(bottom) + width - 1,
                  SlotY(bottom) + height - 1, frame);
  screen.ClearRect(kActualSizeView);
  screen.ClearRect(EditGridFrame(width, height, editor.EditGridTop));
  screen.PutImage(kActualSizeView.x1, kActualSizeView.y1, frame, 0, PutAction::Xor);

  ShowPrompt(editor, {"Overlay: Select frame to overlay."});
  const int top = PickFrame(editor, 0);
  if (top != 0) {
    ShowPrompt(editor, {"Working..."});
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int color = screen.GetPixel(SlotX(top) + x, SlotY(top) + y);
        if (color > 0) screen.SetPixel(ViewPixelX(x + 1), ViewPixelY(y + 1), color);
      }
    }
  }
  RefreshEditGrid(editor);
  ShowDrawMode(editor);
}

}  // namespace sw
