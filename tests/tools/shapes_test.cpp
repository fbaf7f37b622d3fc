/*
 * Drives the circle, rectangle, ellipse and solid fill tools through queued clicks and keys and
 * reads back the actual-size view. A tool takes a colour first; then the shapes take cells, and
 * the fill takes a stop colour and a start cell. Input has to be queued in that order before the
 * tool runs. The tests cover the size of the shapes, clipping to the frame, and what an Esc at
 * some pick leaves behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "screen/TextReader.h"
#include "tests/shell/EditingRig.h"
#include "tools/Shapes.h"

namespace sw::test {
namespace {

void PickSwatch(EditingRig& rig, int color) {
  rig.Click(372 + 17 * color, 175);
}

bool ShowsDrawMode(const EditingRig& rig) {
  return CellsShow(rig.screen, 3, 39, "Dot Mode:                               ");
}

void SetFrameSize(EditingRig& rig, int width, int height) {
  rig.Ed().FrameWidth = width;
  rig.Ed().FrameHeight = height;
}

// The view pixel of frame pixel (i, j), both from 1.
int ViewAt(const EditingRig& rig, int i, int j) {
  // Frame pixel (1, 1) is at (303, 159) on the screen.
  return rig.screen.Attribute(302 + i, 158 + j);
}

// An outline centred on frame pixel (cx, cy) reaches exactly rx across and ry up and down.
::testing::AssertionResult HasRadii(const EditingRig& rig, int cx, int cy, int rx, int ry,
                                    int color) {
  // Four probes sit on the tips and need the colour; four sit one pixel further out and need 0,
  // which pins each radius from both sides. This works on a blank background, with the probes
  // inside the view.
  const struct {
    int i, j, expected;
  } probes[] = {{cx + rx, cy, color}, {cx - rx, cy, color}, {cx, cy + ry, color},
                {cx, cy - ry, color}, {cx + rx + 1, cy, 0}, {cx - rx - 1, cy, 0},
                {cx, cy + ry + 1, 0}, {cx, cy - ry - 1, 0}};
  for (const auto& probe : probes) {
    const int seen = ViewAt(rig, probe.i, probe.j);
    if (seen != probe.expected) {
      return ::testing::AssertionFailure() << "frame pixel (" << probe.i << ", " << probe.j
                                           << ") is " << seen << ", not " << probe.expected;
    }
  }
  return ::testing::AssertionSuccess();
}

// The screen around the actual-size view and the whole edit grid, with the frame's own pixels and
// cells left out, so that a shape reaching past the frame shows up as a difference. The strip
// above the view is left out too: the cursor position is printed there while points are picked.
std::string OutsideFrame(const EditingRig& rig) {
  const Editor& e = *rig.editor;
  std::string around = ReadRegion(rig.screen, 290, 152, 74, 48);
  // A row of this text is 74 pixels and a newline, hence the 75. A 48 x 32 frame covers columns
  // 303 to 350 and rows 159 to 190, well inside the region.
  for (int j = 0; j < e.FrameHeight; ++j) {
    for (int i = 0; i < e.FrameWidth; ++i)
      around[static_cast<std::size_t>((159 + j - 152) * 75 + (303 + i - 290))] = '.';
  }
  std::string grid = ReadRegion(rig.screen, 0, 8, 290, 194);
  // The grid text has 291 characters a row. Cells are 6 pixels square from (1, 9), so a 10 x 6
  // frame masks x 1 to 60 and y 9 to 44.
  for (int y = 9; y <= 6 * e.FrameHeight + 8; ++y) {
    for (int x = 1; x <= 6 * e.FrameWidth; ++x)
      grid[static_cast<std::size_t>((y - 8) * 291 + x)] = '.';
  }
  return around + grid;
}

TEST(MakeCircle, RadiusIsTheHorizontalDistanceOrFourThirdsOfTheVertical) {
  struct Case {
    int dx, dy;
    int rx, ry;  // as drawn with the screen's aspect of about 0.73
  };
  // The larger distance counts, the horizontal one on a tie. (2, 6) gives 6 * 4 / 3 = 8 across and
  // 8 * 0.73 = 5.8, so 6, up and down. (0, 2) gives 2.67, which is rounded to 3, not cut to 2.
  const Case cases[] = {{3, 1, 3, 2}, {5, 5, 5, 4}, {0, 1, 1, 1}, {0, 2, 3, 2},
                        {1, 3, 4, 3}, {2, 6, 8, 6}, {7, 0, 7, 5}};
  for (const Case& c : cases) {
    EditingRig rig;
    PickSwatch(rig, 12);
    rig.ClickCell(20, 12);
    rig.ClickCell(20 + c.dx, 12 + c.dy);
    ASSERT_TRUE(rig.Run([&] { MakeCircle(rig.Ed()); }));
    EXPECT_TRUE(HasRadii(rig, 20, 12, c.rx, c.ry, 12)) << "dx " << c.dx << ", dy " << c.dy;
    EXPECT_EQ(rig.Ed().CurrentColor, 12);
    EXPECT_EQ(rig.Ed().CursorX, 20 + c.dx);
    EXPECT_EQ(rig.Ed().CursorY, 12 + c.dy);
    EXPECT_TRUE(GridMatchesView(rig.Ed()));
    EXPECT_TRUE(ShowsDrawMode(rig));
  }
}

TEST(MakeCircle, RadiusPointLeftOfOrAboveTheCentreCountsTheSame) {
  EditingRig rig;
  PickSwatch(rig, 5);
  rig.ClickCell(20, 12);
  // The distances are -2 and -6; without their signs this is the case (2, 6) above, with radii 8
  // and 6.
  rig.ClickCell(18, 6);
  ASSERT_TRUE(rig.Run([&] { MakeCircle(rig.Ed()); }));
  EXPECT_TRUE(HasRadii(rig, 20, 12, 8, 6, 5));
}

TEST(Shapes, AnAbandonedPickDrawsNothingAndShowsTheDrawingMode) {
  // How many picks succeed before Esc, for each tool.
  struct Case {
    void (*tool)(Editor&);
    int picks;
  };
  // Esc comes at the pick after those counted: MakeEllipse with 3 has its colour, centre and first
  // radius point and still lacks the second.
  const Case cases[] = {{MakeCircle, 0},    {MakeCircle, 2},  {MakeRectangle, 1},
                        {MakeRectangle, 2}, {MakeEllipse, 3}, {SolidColorFill, 1},
                        {SolidColorFill, 2}};
  for (const Case& c : cases) {
    EditingRig rig;
    rig.DrawFrame("0000\n0A00");
    const std::string before = rig.ViewRegion(48, 32);
    if (c.picks >= 1) PickSwatch(rig, 9);
    // The fill's second pick is another colour, where the shapes take a cell.
    const bool fill = c.tool == SolidColorFill;
    if (c.picks >= 2) fill ? PickSwatch(rig, 10) : rig.ClickCell(1, 1);
    if (c.picks >= 3) rig.ClickCell(5, 1);
    rig.Key("\x1b");
    ASSERT_TRUE(rig.Run([&] { c.tool(rig.Ed()); }));
    EXPECT_EQ(rig.ViewRegion(48, 32), before) << "after " << c.picks << " picks";
    EXPECT_TRUE(ShowsDrawMode(rig));
  }
}

TEST(Shapes, ShapesLargerThanTheFrameChangeNothingOutsideIt) {
  struct Case {
    int width, height;
    void (*tool)(Editor&);
    int centreI, centreJ;  // the cell picked for the centre, then the radius cells
    int radiusI, radiusJ;
    int secondI, secondJ;
  };
  // The first circle's radius point is 1 column and 30 rows away, so it reaches about 40 across
  // and 29 up, past the left and top edges. The fourth case, an ellipse with radii 5 and 3 about
  // (5, 3), passes those edges by one pixel.
  const Case cases[] = {{48, 32, MakeCircle, 2, 2, 3, 32, 0, 0},
                        {48, 32, MakeEllipse, 30, 20, 1, 1, 1, 1},
                        {10, 6, MakeCircle, 9, 3, 1, 3, 0, 0},
                        {10, 6, MakeEllipse, 5, 3, 10, 1, 1, 6},
                        {3, 2, MakeCircle, 1, 1, 1, 2, 0, 0}};
  for (const Case& c : cases) {
    EditingRig rig;
    SetFrameSize(rig, c.width, c.height);
    // Taken once the frame size is set, as the size decides what is masked.
    const std::string before = OutsideFrame(rig);
    PickSwatch(rig, 15);
    rig.ClickCell(c.centreI, c.centreJ);
    rig.ClickCell(c.radiusI, c.radiusJ);
    // The ellipse takes a second radius point; for the circle the last two values stay unused.
    if (c.tool == MakeEllipse) rig.ClickCell(c.secondI, c.secondJ);
    ASSERT_TRUE(rig.Run([&] { c.tool(rig.Ed()); }));
    EXPECT_EQ(OutsideFrame(rig), before) << c.width << " x " << c.height;
    // Without this check a tool that drew nothing at all would pass.
    EXPECT_NE(rig.ViewRegion(c.width, c.height), ReadRegion(Screen{}, 0, 0, c.width, c.height))
        << "something of the shape lies inside the frame";
    EXPECT_TRUE(GridMatchesView(rig.Ed()));
  }
}

TEST(MakeRectangle, OppositeCornersInEitherOrderGiveOneOutline) {
  const char* expected =
      "0000000\n"
      "0AAAAA0\n"
      "0A000A0\n"
      "0AAAAA0\n"
      "0000000";
  // Both diagonals, each from either end, span columns 2 to 6 and rows 2 to 4.
  const int corners[][4] = {{2, 2, 6, 4}, {6, 4, 2, 2}, {6, 2, 2, 4}, {2, 4, 6, 2}};
  for (const auto& corner : corners) {
    EditingRig rig;
    PickSwatch(rig, 10);
    rig.ClickCell(corner[0], corner[1]);
    rig.ClickCell(corner[2], corner[3]);
    ASSERT_TRUE(rig.Run([&] { MakeRectangle(rig.Ed()); }));
    EXPECT_EQ(rig.ViewRegion(7, 5), expected) << "from (" << corner[0] << ", " << corner[1] << ")";
    // The outline is drawn in colour 10, but the text colour has to be 15 afterwards.
    EXPECT_EQ(rig.screen.TextColor(), 15);
    EXPECT_TRUE(GridMatchesView(rig.Ed()));
    EXPECT_TRUE(ShowsDrawMode(rig));
  }
}

TEST(MakeRectangle, CornersSharingARowOrAColumnGiveAStraightLine) {
  struct Case {
    int i1, j1, i2, j2;
    const char* map;
  };
  const Case cases[] = {{2, 2, 5, 2, "00000\n03333\n00000"},
                        {3, 1, 3, 3, "00300\n00300\n00300"},
                        {2, 2, 2, 2, "00000\n03000\n00000"}};
  for (const Case& c : cases) {
    EditingRig rig;
    PickSwatch(rig, 3);
    rig.ClickCell(c.i1, c.j1);
    rig.ClickCell(c.i2, c.j2);
    ASSERT_TRUE(rig.Run([&] { MakeRectangle(rig.Ed()); }));
    EXPECT_EQ(rig.ViewRegion(5, 3), c.map);
  }
}

TEST(MakeEllipse, RadiiAreTheDistancesAndZeroCountsAsOne) {
  struct Case {
    int xColumn, yRow;  // the only parts of the two radius points that count
    int rx, ry;
  };
  // Radii are distances from (20, 12): column 14 gives 6 and row 5 gives 7. Unlike the circle, the
  // height is not scaled by the aspect.
  const Case cases[] = {{25, 16, 5, 4}, {22, 20, 2, 8}, {20, 16, 1, 4},
                        {25, 12, 5, 1}, {20, 12, 1, 1}, {14, 5, 6, 7}};
  for (const Case& c : cases) {
    EditingRig rig;
    PickSwatch(rig, 13);
    rig.ClickCell(20, 12);
    // Row 30 and, below, column 40 are decoys: if they counted, the distances would be 18 and 20,
    // larger than the radii in the table.
    rig.ClickCell(c.xColumn, 30);
    rig.ClickCell(40, c.yRow);
    ASSERT_TRUE(rig.Run([&] { MakeEllipse(rig.Ed()); }));
    EXPECT_TRUE(HasRadii(rig, 20, 12, c.rx, c.ry, 13))
        << "column " << c.xColumn << ", row " << c.yRow;
    EXPECT_TRUE(GridMatchesView(rig.Ed()));
    EXPECT_TRUE(ShowsDrawMode(rig));
  }
}

TEST(SolidColorFill, FillsUpToTheStopColorWithinTheFrame) {
  struct Case {
    const char* name;
    int width, height;
    const char* before;
    int fill, stop, i, j;
    const char* after;
  };
  // Colours other than the stop colour are painted over, as 7 and 1 are in the fourth case. In the
  // last case the stop pixels touch at their corners, yet the pixels to their left stay 0, so the
  // fill does not pass diagonally.
  const Case cases[] = {
      {"inside an outline", 6, 4, "000000\n0AAAA0\n0A00A0\n0AAAA0", 4, 10, 3, 3,
       "000000\n0AAAA0\n0A44A0\n0AAAA0"},
      {"outside an outline", 6, 4, "000000\n0AAAA0\n0A00A0\n0AAAA0", 4, 10, 1, 1,
       "444444\n4AAAA4\n4A00A4\n4AAAA4"},
      {"start pixel of the stop colour", 6, 4, "000000\n0AAAA0\n0A00A0\n0AAAA0", 4, 10, 2, 2,
       "000000\n0AAAA0\n0A00A0\n0AAAA0"},
      {"no stop colour in the frame", 4, 3, "0700\n0170\n0000", 3, 9, 1, 1, "3333\n3333\n3333"},
      {"fill colour equal to the stop colour", 6, 3, "000200\n002000\n020000", 2, 2, 6, 3,
       "000222\n002222\n022222"},
  };
  for (const Case& c : cases) {
    EditingRig rig;
    SetFrameSize(rig, c.width, c.height);
    rig.DrawFrame(c.before);
    const std::string outside = OutsideFrame(rig);
    PickSwatch(rig, c.fill);
    PickSwatch(rig, c.stop);
    rig.ClickCell(c.i, c.j);
    ASSERT_TRUE(rig.Run([&] { SolidColorFill(rig.Ed()); }));
    EXPECT_EQ(rig.ViewRegion(c.width, c.height), c.after) << c.name;
    EXPECT_EQ(OutsideFrame(rig), outside) << c.name;
    // The stop colour is picked after the fill colour and so is the current one at the end.
    EXPECT_EQ(rig.Ed().CurrentColor, c.stop) << c.name;
    EXPECT_TRUE(GridMatchesView(rig.Ed())) << c.name;
    EXPECT_TRUE(ShowsDrawMode(rig)) << c.name;
  }
}

TEST(SolidColorFill, EscAtTheStopColorLeavesTheFillColorCurrent) {
  EditingRig rig;
  PickSwatch(rig, 6);
  // Esc comes at the stop colour; the fill colour picked before it is not undone.
  rig.Key("\x1b");
  ASSERT_TRUE(rig.Run([&] { SolidColorFill(rig.Ed()); }));
  EXPECT_EQ(rig.Ed().CurrentColor, 6);
  EXPECT_EQ(rig.ViewRegion(48, 32), ReadRegion(Screen{}, 0, 0, 48, 32));
}

TEST(SolidColorFill, AColorSteppedToBeforeEscStaysCurrent) {
  EditingRig rig;
  PickSwatch(rig, 6);
  // At the stop colour each > steps the current colour up by one, from 6 to 7 to 8, and Esc does
  // not take the steps back.
  rig.Key(">");
  rig.Key(">");
  rig.Key("\x1b");
  ASSERT_TRUE(rig.Run([&] { SolidColorFill(rig.Ed()); }));
  EXPECT_EQ(rig.Ed().CurrentColor, 8);
  EXPECT_EQ(rig.ViewRegion(48, 32), ReadRegion(Screen{}, 0, 0, 48, 32));
}

}  // namespace
}  // namespace sw::test
