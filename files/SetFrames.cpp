#include "files/SetFrames.h"

#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "files/FileFailures.h"
#include "formats/FrameImage.h"

namespace sw {

namespace {

// Draws the frame at element `first` at (x, y). A frame larger than a slot would still fit the
// screen there and spill into the slots beside it, so it fails like one the screen refuses.
bool DrawSetFrame(Editor& editor, int x, int y, int first, const IntArray& frames) {
  return CheckFrameImage(frames, first, kMostFrameSize).Ok() &&
         editor.screen.PutImage(x, y, frames, first, PutAction::Pset);
}

// The 49 x 33 block from (x, y) that a placed frame is drawn over.
ScreenBox PlaceBox(int x, int y) {
  return {x, y, x + kMostFrameSize.width, y + kMostFrameSize.height};
}

}  // namespace

int TestSetFrames(Editor& editor, int count, int arraySize, const IntArray& frames) {
  int result = 1;
  editor.ErrorFlag = 0;
  Screen& screen = editor.screen;
  screen.SetViewport(kActualSizeView);
  for (int k = 0; k < count; ++k) {
    // The view is the viewport, so a frame wider or taller than the view cannot be drawn.
    if (!DrawSetFrame(editor, 0, 0, k * arraySize, frames)) {
      RunFailureHandler(editor, FailureHandler::Quiet);
      result = 0;
      editor.ErrorFlag = 0;
      break;
    }
  }
  screen.ResetViewport();
  return result;
}

void PlaceSetFrame(Editor& editor, int x, int y, int k, int arraySize, const IntArray& frames) {
  editor.ErrorFlag = 0;
  editor.screen.ClearRect(PlaceBox(x, y));
  if (!DrawSetFrame(editor, x, y, (k - 1) * arraySize, frames)) {
    RunFailureHandler(editor, FailureHandler::TransferCorrupt);
  }
}

void PlaceSetFramesInSequence(Editor& editor, int slot, int count, int arraySize,
                              const IntArray& frames) {
  editor.ErrorFlag = 0;
  for (int k = 1; k <= count; ++k) {
    editor.screen.ClearRect(SlotBox(slot));
    if (!DrawSetFrame(editor, SlotX(slot), SlotY(slot), (k - 1) * arraySize, frames)) {
      RunFailureHandler(editor, FailureHandler::TransferCorrupt);
      return;
    }
    ++slot;
    if (slot > kSlotsPerPage && k < count) {
      slot = 1;
      NextPage(editor);
    }
  }
}

void RestoreActiveView(Editor& editor, const IntArray& saved) {
  editor.screen.ClearRect(kActualSizeView);
  editor.screen.PutImage(kActualSizeView.x1, kActualSizeView.y1, saved, 0, PutAction::Xor);
  RefreshEditGrid(editor);
  ShowPageStatus(editor);
  ShowDrawMode(editor);
}

}  // namespace sw
