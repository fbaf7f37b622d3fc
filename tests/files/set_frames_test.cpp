#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FrameStore.h"
#include "core/ScreenRegions.h"
#include "files/SetFrames.h"
#include "formats/FrameImage.h"
#include "tests/files/FilesRig.h"

namespace sw::test {
namespace {

// Pages 2 to 6 hold the picture of the empty storage area, as after start-up.
void EmptyPages(Editor& editor) {
  for (int page = 2; page <= 6; ++page) {
    IntArray& array = editor.FramePage[static_cast<std::size_t>(page)];
    array.Redim(kPageArraySize);
    editor.screen.GetImage(kStorageArea, array);
  }
  editor.FramePage[1].Redim(2);
}

// `count` frames of 8 x 8, `arraySize` elements apart; frame k has colour k at (k - 1, 0).
IntArray EightByEightFrames(int count, int arraySize) {
  IntArray frames(count * arraySize + 1);
  for (int k = 1; k <= count; ++k) {
    FramePixels pixels(8, 8);
    pixels.Set(k - 1, 0, k);
    EncodeFrameImage(pixels, frames, (k - 1) * arraySize);
  }
  return frames;
}

struct TestCase {
  const char* what;
  int count;
  int arraySize;
  int secondWidth;   // the width word written into frame 2
  int secondHeight;  // its height word
  int expected;
};

// A set passes its test draw only when every frame fits the view and is held in full.
TEST(TestSetFrames, DrawsEveryFrameInsideTheView) {
  const std::vector<TestCase> cases = {
      {"two good frames", 2, 18, 8, 8, 1},
      {"a frame 49 wide", 2, 18, 49, 8, 0},
      {"a frame 33 high", 2, 18, 8, 33, 0},
      {"a frame 48 x 32 whose pixels the array does not hold", 2, 18, 48, 32, 0},
      {"a frame of no width", 2, 18, 0, 8, 0},
      {"frames closer than their size, the last running past the end", 2, 10, 8, 8, 0},
  };
  for (const TestCase& c : cases) {
    FilesRig files;
    Editor& editor = *files.editor;
    // Blank pictures: only the size words of the two frames are written.
    IntArray frames(c.count * c.arraySize + 1);
    SetFrameImageSize(frames, 0, {8, 8});
    frames[c.arraySize] = static_cast<int16_t>(c.secondWidth);
    frames[c.arraySize + 1] = static_cast<int16_t>(c.secondHeight);
    editor.ErrorFlag = 1;
    EXPECT_EQ(TestSetFrames(editor, c.count, c.arraySize, frames), c.expected) << c.what;
    EXPECT_EQ(editor.ErrorFlag, 0) << c.what;
    // The viewport is the whole screen again.
    EXPECT_EQ(files.rig.screen.GetPixel(0, 0), 0) << c.what;
    // Nothing is drawn outside the view.
    EXPECT_EQ(ReadRegion(files.rig.screen, 351, 159, 2, 2), "00\n00") << c.what;
  }
}

// The page is turned past slot 48 only while frames are left to place.
TEST(PlaceSetFramesInSequence, TurnsThePageOnlyForAFrameStillToCome) {
  FilesRig files;
  Editor& editor = *files.editor;
  EmptyPages(editor);
  const IntArray frames = EightByEightFrames(2, 18);

  PlaceSetFramesInSequence(editor, 47, 2, 18, frames);
  EXPECT_EQ(editor.CurrentPage, 1);
  EXPECT_EQ(files.rig.screen.GetPixel(SlotX(47), SlotY(47)), 1);
  EXPECT_EQ(files.rig.screen.GetPixel(SlotX(48) + 1, SlotY(48)), 2);

  PlaceSetFramesInSequence(editor, 48, 2, 18, frames);
  EXPECT_EQ(editor.CurrentPage, 2);
  EXPECT_EQ(files.rig.screen.GetPixel(SlotX(1) + 1, SlotY(1)), 2);
  EXPECT_EQ(editor.ErrorFlag, 0);
  PreviousPage(editor);
  EXPECT_EQ(files.rig.screen.GetPixel(SlotX(48), SlotY(48)), 1);
}

// A frame that cannot be drawn stops the run with the beeping box: the frames before it stay, the
// slot it was meant for is cleared, the frames after it are not placed.
TEST(PlaceSetFramesInSequence, StopsAtAFrameThatCannotBeDrawn) {
  FilesRig files;
  Editor& editor = *files.editor;
  EmptyPages(editor);
  IntArray frames = EightByEightFrames(3, 18);
  frames[18] = 60;
  files.rig.screen.SetPixel(SlotX(2) + 5, SlotY(2) + 5, 7);
  files.rig.screen.SetPixel(SlotX(3) + 5, SlotY(3) + 5, 7);
  files.rig.Type(" ");
  ASSERT_TRUE(files.rig.Run([&] { PlaceSetFramesInSequence(editor, 1, 3, 18, frames); }));
  EXPECT_TRUE(ShowsLines(files.keyboard.seen.back(), {{17, 26, " Bload Transfer Corrupt"}}));
  EXPECT_EQ(files.rig.speaker.beeps, 1);
  EXPECT_EQ(editor.ErrorFlag, 1);
  EXPECT_EQ(files.rig.screen.GetPixel(SlotX(1), SlotY(1)), 1);
  EXPECT_EQ(files.rig.screen.GetPixel(SlotX(2) + 5, SlotY(2) + 5), 0);
  EXPECT_EQ(files.rig.screen.GetPixel(SlotX(3) + 5, SlotY(3) + 5), 7);
}

// One frame drawn at a place clears the 49 x 33 block there first, so nothing of what stood there
// is left beside a smaller frame.
TEST(PlaceSetFrame, ClearsTheBlockItIsDrawnOver) {
  FilesRig files;
  Editor& editor = *files.editor;
  const IntArray frames = EightByEightFrames(2, 18);
  files.rig.screen.SetPixel(SlotX(9) + 48, SlotY(9) + 32, 6);
  files.rig.screen.SetPixel(SlotX(9) + 49, SlotY(9), 6);
  PlaceSetFrame(editor, SlotX(9), SlotY(9), 2, 18, frames);
  EXPECT_EQ(editor.ErrorFlag, 0);
  EXPECT_EQ(ReadRegion(files.rig.screen, SlotX(9), SlotY(9), 3, 1), "020");
  EXPECT_EQ(files.rig.screen.GetPixel(SlotX(9) + 48, SlotY(9) + 32), 0);
  // The column after the block belongs to the cell's margin and stays.
  EXPECT_EQ(files.rig.screen.GetPixel(SlotX(9) + 49, SlotY(9)), 6);
}

}  // namespace
}  // namespace sw::test
