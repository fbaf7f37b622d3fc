/*
 * Checks how an animation playback is sized, steered and drawn. MaxAnimationFrames gives the
 * number of frames that fit; during the playback StepPlayback turns a key or press into a new
 * FrameDelay or a stop, while ShowNextFrame paints the frame that next names and moves next on.
 * Both work on one AnimationPlayback, so the tests also make sure that input leaves next alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "operations/AnimateFrames.h"
#include "operations/AnimationPlayback.h"
#include "screen/TextReader.h"
#include "tests/shell/EditingRig.h"

namespace sw::test {
namespace {

TEST(MaxAnimationFrames, AsManyFramesAsOneArrayHoldsButNotAbove256) {
  struct Case {
    int width, height, most;
  };
  // A 48 x 32 image takes 386 array elements: 84 of them take 32424 and an 85th would make it
  // 32810, more than the array may hold. Small frames such as 16 x 16 run into the limit of 256
  // first.
  const Case cases[] = {{48, 32, 84}, {32, 32, 127}, {16, 16, 256}, {40, 32, 101},
                        {1, 1, 256},  {48, 1, 256},  {24, 32, 168}};
  for (const Case& c : cases) {
    EXPECT_EQ(MaxAnimationFrames(c.width, c.height), c.most) << c.width << " x " << c.height;
  }
}

TEST(StepPlayback, KeysAndPressesChangeTheDelayByOneWithinItsRange) {
  struct Case {
    int before;
    PlaybackInput input;
    PlaybackStep step;
    int after;
  };
  // The delay stays within 1 to 99, and input that would push it further is taken without effect.
  // The button rectangles include their edges: x = 399 and x = 425 both lower the delay, x = 398
  // does not.
  const Case cases[] = {
      {10, PlaybackInput::Key(">"), PlaybackStep::Continue, 11},
      {10, PlaybackInput::Key("."), PlaybackStep::Continue, 11},
      {10, PlaybackInput::Key("<"), PlaybackStep::Continue, 9},
      {10, PlaybackInput::Key(","), PlaybackStep::Continue, 9},
      {99, PlaybackInput::Key(">"), PlaybackStep::Continue, 99},
      {1, PlaybackInput::Key("<"), PlaybackStep::Continue, 1},
      {10, PlaybackInput::Key(""), PlaybackStep::Continue, 10},
      {10, PlaybackInput::Key("a"), PlaybackStep::Continue, 10},
      {10, PlaybackInput::Key("\r"), PlaybackStep::Continue, 10},
      {10, PlaybackInput::Key(std::string_view("\0K", 2)), PlaybackStep::Continue, 10},
      {10, PlaybackInput::Key("\x1b"), PlaybackStep::Stop, 10},
      // "[<]" from (399,134) to (425,147), "[>]" from (573,134) to (601,147).
      {10, PlaybackInput::Press(399, 134), PlaybackStep::Continue, 9},
      {10, PlaybackInput::Press(425, 147), PlaybackStep::Continue, 9},
      {1, PlaybackInput::Press(410, 140), PlaybackStep::Continue, 1},
      {10, PlaybackInput::Press(398, 140), PlaybackStep::Continue, 10},
      {10, PlaybackInput::Press(410, 148), PlaybackStep::Continue, 10},
      {10, PlaybackInput::Press(573, 134), PlaybackStep::Continue, 11},
      {10, PlaybackInput::Press(601, 147), PlaybackStep::Continue, 11},
      {99, PlaybackInput::Press(580, 140), PlaybackStep::Continue, 99},
      {10, PlaybackInput::Press(602, 140), PlaybackStep::Continue, 10},
      {10, PlaybackInput::Press(580, 133), PlaybackStep::Continue, 10},
      // The command bar's corner: y below 9 and x above 548.
      {10, PlaybackInput::Press(549, 0), PlaybackStep::Stop, 10},
      {10, PlaybackInput::Press(639, 8), PlaybackStep::Stop, 10},
      {10, PlaybackInput::Press(548, 4), PlaybackStep::Continue, 10},
      {10, PlaybackInput::Press(600, 9), PlaybackStep::Continue, 10},
  };
  for (const Case& c : cases) {
    AnimationPlayback playback{3, 18};
    playback.FrameDelay = c.before;
    EXPECT_EQ(StepPlayback(playback, c.input), c.step)
        << c.before << " " << c.input.key << " " << c.input.x << "," << c.input.y;
    EXPECT_EQ(playback.FrameDelay, c.after)
        << c.before << " " << c.input.key << " " << c.input.x << "," << c.input.y;
    EXPECT_EQ(playback.next, 1);
  }
}

// Three 2 x 1 frames back to back in one array, as the selection leaves them.
TEST(ShowNextFrame, ShowsTheFramesInTurnWithTheDelayAndStartsAgainAfterTheLast) {
  EditingRig rig;
  rig.Ed().FrameWidth = 2;
  rig.Ed().FrameHeight = 1;
  const int arraySize = ImageArraySize(2, 1);
  IntArray frames(3 * arraySize + 1);
  const char* maps[] = {"12", "30", "0F"};
  for (int k = 0; k < 3; ++k) {
    DrawRegion(rig.screen, 0, 0, maps[k]);
    rig.screen.GetImage(0, 0, 1, 0, frames, k * arraySize);
  }
  // The 9s match none of the three frames, so the first check can pass only if the view was
  // painted, and a 9 left in the grid shows that the grid was not.
  rig.DrawFrame("99");
  AnimationPlayback playback{3, arraySize};
  playback.FrameDelay = 7;
  const char* shown[] = {"12", "30", "0F", "12"};
  for (const char* expected : shown) {
    ShowNextFrame(rig.Ed(), playback, frames);
    EXPECT_EQ(rig.ViewRegion(2, 1), expected);
    EXPECT_TRUE(CellsShow(rig.screen, 9, 52, " 7 "));
  }
  // Four calls take next from 1 to 2, to 3, back to 1 and on to 2.
  EXPECT_EQ(playback.next, 2);
  // The grid is not painted during a playback.
  EXPECT_EQ(ReadRegion(rig.screen, 1, 9, 1, 1), "9");
}

}  // namespace
}  // namespace sw::test
