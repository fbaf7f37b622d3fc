/*
 * Checks that a resize asks for confirmation, then a width, then a height, and that it adapts both
 * the view and the edit grid. Answers are queued in that order before the operation runs. The
 * tests look at the cropped or padded picture, the grid's edge lines, refused entries and a
 * declined question.
 */
#include <gtest/gtest.h>

#include <string>

#include "operations/ResizeFrames.h"
#include "screen/TextReader.h"
#include "tests/shell/EditingRig.h"

namespace sw::test {
namespace {

void Answer(EditingRig& rig, int width, int height) {
  rig.Key("y");
  rig.Type(std::to_string(width));
  rig.Key("\r");
  rig.Type(std::to_string(height));
  rig.Key("\r");
}

TEST(ResizeFrames, CropsOrPadsTheActiveFrameFromItsTopLeftCorner) {
  struct Case {
    int width, height;
    const char* view;  // the view's top-left 6 x 4 afterwards
  };
  // The frame starts as 5 x 3. At 3 x 2 just 123 and 678 are kept; at 6 x 4 the added column and
  // row are colour 0.
  const Case cases[] = {
      {3, 2, "123000\n678000\n000000\n000000"},
      {5, 3, "123450\n6789A0\nBCDEF0\n000000"},
      {6, 4, "123450\n6789A0\nBCDEF0\n000000"},
      {1, 1, "100000\n000000\n000000\n000000"},
  };
  for (const Case& c : cases) {
    EditingRig rig;
    rig.Ed().FrameWidth = 5;
    rig.Ed().FrameHeight = 3;
    rig.DrawFrame("12345\n6789A\nBCDEF");
    Answer(rig, c.width, c.height);
    ASSERT_TRUE(rig.Run([&] { ResizeFrames(rig.Ed()); }));
    EXPECT_EQ(rig.Ed().FrameWidth, c.width);
    EXPECT_EQ(rig.Ed().FrameHeight, c.height);
    EXPECT_EQ(rig.ViewRegion(6, 4), c.view) << c.width << " x " << c.height;
    EXPECT_TRUE(GridMatchesView(rig.Ed()));
    // The grid's new right and lower edges.
    EXPECT_EQ(rig.screen.Attribute(6 * c.width + 1, 9), 15);
    EXPECT_EQ(rig.screen.Attribute(0, 6 * c.height + 9), 15);
  }
}

// The edit grid holds nothing but the frame's cells, the new edge lines and the outer border.
TEST(ResizeFrames, LeavesNoTraceOfTheOldEdges) {
  EditingRig rig;
  rig.Ed().FrameWidth = 10;
  rig.Ed().FrameHeight = 7;
  // Draws the old edges at x = 61 and y = 51. Going to 4 x 20 narrows and heightens the frame, so
  // one old line lies beyond the new frame and the other crosses its rows.
  DrawFrameSizeLines(rig.Ed());
  Answer(rig, 4, 20);
  ASSERT_TRUE(rig.Run([&] { ResizeFrames(rig.Ed()); }));
  for (int y = 8; y <= 201; ++y) {
    for (int x = 0; x <= 289; ++x) {
      const bool border = x == 0 || x == 289 || y == 8 || y == 201;
      const bool edge = (x == 25 && y <= 129) || (y == 129 && x <= 25);
      ASSERT_EQ(rig.screen.Attribute(x, y), border || edge ? 15 : 0) << x << "," << y;
    }
  }
}

TEST(ResizeFrames, AsksAgainUntilTheWidthAndHeightAreInRange) {
  EditingRig rig;
  rig.Key("y");
  // Width 49 and height 33 are one above the starting size of 48 x 32. Each refused entry costs
  // one queued answer, so 7 and 32 are the first ones accepted.
  for (const char* entry : {"0", "49", "", "-", "7"}) {
    rig.Type(entry);
    rig.Key("\r");
  }
  for (const char* entry : {"33", "0", "32"}) {
    rig.Type(entry);
    rig.Key("\r");
  }
  ASSERT_TRUE(rig.Run([&] { ResizeFrames(rig.Ed()); }));
  EXPECT_EQ(rig.Ed().FrameWidth, 7);
  EXPECT_EQ(rig.Ed().FrameHeight, 32);
  EXPECT_TRUE(rig.input.events.empty());
}

TEST(ResizeFrames, AnythingButYesChangesNothing) {
  for (const char* answer : {"n", "a"}) {
    EditingRig rig;
    rig.DrawFrame("12\n34");
    // A snapshot of the full screen also shows that the question leaves nothing behind.
    const auto before = rig.screen.Pixels();
    rig.Key(answer);
    ASSERT_TRUE(rig.Run([&] { ResizeFrames(rig.Ed()); }));
    EXPECT_EQ(rig.Ed().FrameWidth, 48);
    EXPECT_EQ(rig.Ed().FrameHeight, 32);
    EXPECT_TRUE(rig.screen.Pixels() == before) << answer;
  }
}

}  // namespace
}  // namespace sw::test
