#include "operations/AnimateFrames.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "files/FrameSets.h"
#include "operations/AnimationPlayback.h"
#include "screen/ScreenText.h"
#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {
namespace {

// The animation buffer is one integer array, which BASIC caps at 32767 elements.
constexpr int kLargestArray = 32767;
constexpr int kMostAnimationFrames = 256;
// The frame-set save's mode for frames its caller captured.
constexpr int kHandedOverFrames = 3;

// Each chosen frame goes into the buffer and into the view, so the view always shows the frame
// just chosen. Ends when the user cancels a pick or the buffer is full; gives the number chosen.
int SelectFrames(Editor& editor, IntArray& frames, int arraySize, int most) {
  Screen& screen = editor.screen;
  for (int n = 1; n <= most; ++n) {
    ShowPrompt(editor, {"Animate: Select " + editor.OrdinalNames[static_cast<std::size_t>(n)] +
                            " frame to animate.",
                        "Maximum Animation Frames =" + FormatNumber(most),
                        "Press [Esc] to end selection."});
    const int slot = PickFrame(editor, 0);
    if (slot == 0) return n - 1;
    screen.GetImage(SlotX(slot), SlotY(slot), SlotX(slot) + editor.FrameWidth - 1,
                    SlotY(slot) + editor.FrameHeight - 1, frames, (n - 1) * arraySize);
    screen.ClearRect(kActualSizeView);
    screen.PutImage(kActualSizeView.x1, kActualSizeView.y1, frames, (n - 1) * arraySize,
                    PutAction::Pset);
  }
  return most;
}

bool AskSaveAnimation(Editor& editor) {
  OpenWindow(editor, 27, 12, 27, 11);
  Screen& screen = editor.screen;
  screen.SetTextColor(15);
  const int row = editor.WindowRow;
  const int col = editor.WindowCol;
  screen.PrintAt(row, col, "-------------------------");
  screen.PrintAt(row + 1, col, " SAVE ANIMATION SEQUENCE ");
  screen.PrintAt(row + 2, col, "-------------------------");
  screen.PrintAt(row + 4, col, "  Save current animation ");
  screen.PrintAt(row + 5, col, "  sequence to disk as a  ");
  screen.PrintAt(row + 6, col, "  frame set?             ");
  const int answer = AskYesNoAbort(editor, col + 2, row + 8);
  CloseWindow(editor);
  return answer == 1;
}

}  // namespace

int MaxAnimationFrames(int frameWidth, int frameHeight) {
  return std::min(kLargestArray / ImageArraySize(frameWidth, frameHeight), kMostAnimationFrames);
}

// The edit grid stays blank from the selection until the active frame is shown again; the view
// holds the frames chosen and played meanwhile. The active frame is drawn back with XOR onto the
// cleared view, so it comes back exactly as it was.
void AnimateFrames(Editor& editor) {
  Screen& screen = editor.screen;
  const int width = editor.FrameWidth;
  const int height = editor.FrameHeight;
  const int arraySize = ImageArraySize(width, height);
  const int most = MaxAnimationFrames(width, height);
  IntArray frames(arraySize * most + 1);
  IntArray activeFrame(arraySize);
  screen.GetImage(ActualSizeFrame(width, height), activeFrame);
  screen.ClearRect(EditGridFrame(width, height, editor.EditGridTop));

  const int count = SelectFrames(editor, frames, arraySize, most);
  if (count > 0) {
    ShowPrompt(editor, {"Animate: Press [<] and [>] to change the",
                        "frame delay. Mouse users may click on the", "palette buttons below.",
                        "Frame delay =", "Press [Esc] to end animation."});
    AnimationPlayback playback{count, arraySize};
    ShowPointer(editor);
    PlayFrames(editor, playback, frames);
    HidePointer(editor);
    if (AskSaveAnimation(editor)) SaveFrameSet(editor, kHandedOverFrames, count, arraySize, frames);
  }

  screen.ClearRect(kActualSizeView);
  screen.PutImage(kActualSizeView.x1, kActualSizeView.y1, activeFrame, 0, PutAction::Xor);
  RefreshEditGrid(editor);
  ShowDrawMode(editor);
}

}  // namespace sw
