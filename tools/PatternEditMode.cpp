#include "tools/PatternEditMode.h"

#include <cassert>
#include <cstddef>

#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/Mode.h"
#include "core/ScreenRegions.h"
#include "formats/FrameImage.h"
#include "screen/ScreenText.h"
#include "toolkit/Prompts.h"
#include "tools/DigitizePatterns.h"
#include "tools/PatternEditDispatch.h"
#include "tools/PatternEditMenus.h"
#include "tools/PatternTiles.h"

namespace sw {
namespace {

// The board's lines are those of the storage area: 12 x 4 cells round the slots.
void DrawPatternBoard(Screen& screen) {
  const ScreenBox& lines = kStorageGridLines;
  for (int g = 0; g <= kSlotColumns; ++g) {
    const int x = lines.x1 + kSlotPitchX * g;
    screen.DrawLine(x, lines.y1, x, lines.y2, 15);
  }
  for (int r = kSlotRows; r >= 0; --r) {
    const int y = lines.y1 + kSlotPitchY * r;
    screen.DrawLine(lines.x1, y, lines.x2, y, 15);
  }
}

}  // namespace

PatternEditKeep EnterPatternEdit(Editor& editor) {
  Screen& screen = editor.screen;
  ShowPrompt(editor, {"Working..."});

  PatternEditKeep keep;
  keep.storageArea.Redim(kPageArraySize);
  screen.GetImage(kStorageArea, keep.storageArea);
  const ScreenBox frame = ActualSizeFrame(editor.FrameWidth, editor.FrameHeight);
  keep.activeFrame.Redim(ImageArraySize(frame.Width(), frame.Height()));
  screen.GetImage(frame, keep.activeFrame);

  screen.ClearRect(EditGridCells(editor.EditGridTop));
  screen.ClearRect(kActualSizeView);
  screen.ClearRect(kStorageArea);
  DrawPatternBoard(screen);

  keep.frameWidth = editor.FrameWidth;
  keep.frameHeight = editor.FrameHeight;
  editor.FrameWidth = kPatternEditFrameSize;
  editor.FrameHeight = kPatternEditFrameSize;
  DrawFrameSizeLines(editor);

  // The count runs while the pictures are drawn, so a slow screen shows progress.
  for (int n = 1; n <= kSlotsPerPage; ++n) {
    PrintPromptLine(editor, 2, 0, FormatNumber(n));
    DrawPatternTile(screen, SlotX(n), SlotY(n), editor.UserPatterns[static_cast<std::size_t>(n)]);
  }
  ShowPatternEditBanner(editor);
  editor.PatternEditActive = 1;
  return keep;
}

PassEnd PatternEditPass(Editor& editor) {
  return RunModePass(editor, PatternEditMode());
}

// Drawing the kept frame with XOR onto the cleared view makes a plain copy of it. The 8 x 8
// frame's edge lines lie inside the cleared grid, so only the kept size's edge is drawn again.
void LeavePatternEdit(Editor& editor, const PatternEditKeep& keep) {
  Screen& screen = editor.screen;
  editor.PatternEditActive = 0;
  ShowPrompt(editor, {"Digitizing patterns..."});
  DigitizePatterns(editor);

  bool drawn =
      screen.PutImage(kStorageArea.x1, kStorageArea.y1, keep.storageArea, 0, PutAction::Pset);
  screen.ClearRect(EditGridCells(editor.EditGridTop));
  screen.ClearRect(kActualSizeView);
  drawn = screen.PutImage(kActualSizeView.x1, kActualSizeView.y1, keep.activeFrame, 0,
                          PutAction::Xor) &&
          drawn;
  assert(drawn && "the kept pictures were taken from the places they go back to");
  (void)drawn;

  editor.FrameWidth = keep.frameWidth;
  editor.FrameHeight = keep.frameHeight;
  DrawFrameSizeLines(editor);
  // The status box is not changed by the mode itself, but a file dialog opened in it draws the
  // main screen afresh, with the 8 x 8 size; printing it again costs nothing when it is right.
  ShowPageStatus(editor);
  RefreshEditGrid(editor);
  editor.ShownDrawMode = editor.DrawMode;
  ShowDrawMode(editor);
}

void CreateFillPatterns(Editor& editor) {
  const PatternEditKeep keep = EnterPatternEdit(editor);
  PassEnd end = PassEnd::Continue;
  while (end == PassEnd::Continue)
    end = PatternEditPass(editor);
  if (end == PassEnd::Quit) {
    editor.PatternEditActive = 0;
    return;
  }
  LeavePatternEdit(editor, keep);
}

}  // namespace sw
