/*
 * Checks the pixels that DrawLine, DrawBox and DrawEllipse set, mostly against small pictures read
 * back with ReadRegion. Lines and boxes must not depend on the order of their corners, and
 * clipping cuts a shape without moving the rest of it. For ellipses one radius and an aspect yield
 * two radii, which a table of cases checks together with symmetry and a closed outline. FloodFill
 * serves there as a probe for gaps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "screen/Screen.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {

using test::ReadRegion;

TEST(ScreenLine, IncludesBothEndsAndStepsLikeBresenham) {
  Screen screen;
  // Seven steps across and three down give eight pixels, two on each of the four rows.
  screen.DrawLine(10, 10, 17, 13, 1);
  EXPECT_EQ(ReadRegion(screen, 9, 9, 10, 6),
            "0000000000\n"
            "0110000000\n"
            "0001100000\n"
            "0000011000\n"
            "0000000110\n"
            "0000000000");
}

TEST(ScreenLine, IsTheSamePixelsWhicheverEndComesFirst) {
  const std::array<int, 4> lines[] = {
      {0, 0, 7, 3}, {0, 3, 7, 0}, {2, 0, 5, 9}, {5, 0, 2, 9},
      {0, 0, 9, 9}, {3, 1, 3, 8}, {0, 4, 9, 4},
  };
  for (const auto& [x1, y1, x2, y2] : lines) {
    Screen forward;
    Screen backward;
    forward.DrawLine(x1, y1, x2, y2, 7);
    backward.DrawLine(x2, y2, x1, y1, 7);
    EXPECT_EQ(ReadRegion(forward, 0, 0, 10, 10), ReadRegion(backward, 0, 0, 10, 10));
    EXPECT_EQ(forward.GetPixel(x1, y1), 7);
    EXPECT_EQ(forward.GetPixel(x2, y2), 7);
    // One pixel per step along the longer axis, plus the starting one: (2, 0) to (5, 9) has 10. A
    // higher count would mean doubled corners, a lower one gaps.
    const int expectedLength = std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 1;
    EXPECT_EQ(std::count(forward.Pixels().begin(), forward.Pixels().end(), 7), expectedLength);
  }
}

TEST(ScreenLine, UsesTheTextColorByDefaultAndIsClippedByTheViewport) {
  Screen screen;
  screen.SetTextColor(12);
  screen.SetViewport(2, 2, 5, 5);
  // Runs along screen row 3 from x = 0 to 8, of which the viewport keeps x 2 to 5.
  screen.DrawLine(-2, 1, 6, 1);
  // Both ends are far outside, but the visible part must stay on the true diagonal, from (2, 2) to
  // (5, 5) on the screen.
  screen.DrawLine(-10, -10, 100, 100);
  screen.ResetViewport();
  EXPECT_EQ(ReadRegion(screen, 0, 0, 8, 8),
            "00000000\n"
            "00000000\n"
            "00C00000\n"
            "00CCCC00\n"
            "0000C000\n"
            "00000C00\n"
            "00000000\n"
            "00000000");
}

TEST(ScreenBox, DrawsTheOutlineThroughBothCornersAndLeavesTheInsideAlone) {
  Screen screen;
  screen.FillRect(2, 2, 7, 5, 3);
  screen.DrawBox({2, 2, 7, 5}, 9);
  EXPECT_EQ(ReadRegion(screen, 1, 1, 8, 6),
            "00000000\n"
            "09999990\n"
            "09333390\n"
            "09333390\n"
            "09999990\n"
            "00000000");
}

TEST(ScreenBox, IsTheSamePixelsFromAnyCornerPairAndFlatBoxesAreLines) {
  // The first three cases name one square by different corner pairs. The last two have no height
  // or no extent at all, and must give a line and a single pixel.
  struct Case {
    ScreenBox corners;
    const char* region;  // (0,0) to (4,3)
  };
  const Case cases[] = {
      {{1, 0, 3, 2}, "09990\n09090\n09990\n00000"}, {{3, 2, 1, 0}, "09990\n09090\n09990\n00000"},
      {{3, 0, 1, 2}, "09990\n09090\n09990\n00000"}, {{0, 3, 4, 3}, "00000\n00000\n00000\n99999"},
      {{2, 1, 2, 1}, "00000\n00900\n00000\n00000"},
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.DrawBox(c.corners, 9);
    EXPECT_EQ(ReadRegion(screen, 0, 0, 5, 4), c.region)
        << c.corners.x1 << "," << c.corners.y1 << " " << c.corners.x2 << "," << c.corners.y2;
  }
}

TEST(ScreenBox, UsesTheTextColorByDefaultAndIsClippedByTheViewport) {
  Screen screen;
  screen.SetTextColor(12);
  screen.SetViewport(1, 1, 4, 4);
  // Covers screen (2, 2) to (6, 6), while the viewport ends at 4. The right and bottom sides are
  // lost and must not be drawn along the viewport edge instead.
  screen.DrawBox({1, 1, 5, 5});
  screen.ResetViewport();
  EXPECT_EQ(ReadRegion(screen, 0, 0, 7, 7),
            "0000000\n"
            "0000000\n"
            "00CCC00\n"
            "00C0000\n"
            "00C0000\n"
            "0000000\n"
            "0000000");
}

TEST(ScreenEllipse, AspectBelowOneShortensTheVerticalRadius) {
  Screen screen;
  // Below an aspect of 1 the radius is the horizontal one, and the vertical one is 4 x 0.5 = 2.
  // The outline spans x 16 to 24 and y 18 to 22.
  screen.DrawEllipse(20, 20, 4, 9, 0.5);
  EXPECT_EQ(ReadRegion(screen, 15, 17, 11, 7),
            "00000000000\n"
            "00099999000\n"
            "00900000900\n"
            "09000000090\n"
            "00900000900\n"
            "00099999000\n"
            "00000000000");
}

TEST(ScreenEllipse, AspectAboveOneKeepsTheRadiusVertical) {
  Screen screen;
  // Above 1 the radius turns vertical and the horizontal one is divided: 6 / 2.0 = 3.
  screen.DrawEllipse(20, 20, 6, 3, 2.0);
  EXPECT_EQ(ReadRegion(screen, 16, 13, 9, 15),
            "000000000\n"
            "000333000\n"
            "003000300\n"
            "003000300\n"
            "030000030\n"
            "030000030\n"
            "030000030\n"
            "030000030\n"
            "030000030\n"
            "030000030\n"
            "030000030\n"
            "003000300\n"
            "003000300\n"
            "000333000\n"
            "000000000");
}

TEST(ScreenEllipse, RadiusZeroDrawsTheCentre) {
  Screen screen;
  screen.DrawEllipse(100, 50, 0, 5);
  EXPECT_EQ(ReadRegion(screen, 99, 49, 3, 3), "000\n050\n000");
  EXPECT_EQ(std::count(screen.Pixels().begin(), screen.Pixels().end(), 5), 1);
}

// Each case: radius, aspect, and the horizontal and vertical radii they must give.
struct EllipseCase {
  double radius;
  double aspect;
  // Expected whole-pixel radii. With radius 7 and aspect 3.5 the horizontal one is 2; with radius
  // 3 and aspect 30 it is 0.1, which becomes 0 and leaves a vertical line.
  int rx;
  int ry;
};

TEST(ScreenEllipse, OutlinesAreClosedSymmetricAndReachTheirRadii) {
  const EllipseCase cases[] = {
      {8, kDefaultAspect, 8, 6},
      {5, 3.0 / 5.0, 5, 3},
      {7, 7.0 / 2.0, 2, 7},
      {1, 1, 1, 1},
      {10, 0.1, 10, 1},
      {20, 1.0 / 20, 20, 1},
      {3, 30, 0, 3},
      {30, kDefaultAspect, 30, 22},
  };
  for (const EllipseCase& c : cases) {
    Screen screen;
    const int cx = 100;
    const int cy = 100;
    screen.DrawEllipse(cx, cy, c.radius, 15, c.aspect);
    const std::string where = std::to_string(c.radius) + " at " + std::to_string(c.aspect);
    EXPECT_EQ(screen.GetPixel(cx - c.rx, cy), 15) << where;
    EXPECT_EQ(screen.GetPixel(cx + c.rx, cy), 15) << where;
    EXPECT_EQ(screen.GetPixel(cx, cy - c.ry), 15) << where;
    EXPECT_EQ(screen.GetPixel(cx, cy + c.ry), 15) << where;
    // Scans one pixel beyond the radii on each side, so an outline that bulges out is caught too.
    for (int y = cy - c.ry - 1; y <= cy + c.ry + 1; ++y) {
      for (int x = cx - c.rx - 1; x <= cx + c.rx + 1; ++x) {
        const int pixel = screen.GetPixel(x, y);
        // Compares with the mirror image about the centre: for cx = 100, x = 92 is matched with x
        // = 108.
        EXPECT_EQ(pixel, screen.GetPixel(2 * cx - x, y)) << where;
        EXPECT_EQ(pixel, screen.GetPixel(x, 2 * cy - y)) << where;
        if (std::abs(x - cx) > c.rx || std::abs(y - cy) > c.ry) {
          EXPECT_EQ(pixel, 0) << where;
        }
      }
    }
    // Closed: a fill from outside does not get in, so the inside stays 0 where it exists.
    screen.FloodFill(0, 0, 4, 15);
    // With a radius of 0 the centre is part of the outline itself, so there is no inside to test.
    if (c.rx >= 1 && c.ry >= 1) {
      EXPECT_EQ(screen.GetPixel(cx, cy), 0) << where;
    }
  }
}

TEST(ScreenEllipse, IsCutOffAtTheViewportEdges) {
  Screen screen;
  screen.SetViewport(303, 159, 310, 164);
  screen.DrawEllipse(4, 3, 20, 6, 1.0);
  screen.ResetViewport();
  int inside = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool inViewport = x >= 303 && x <= 310 && y >= 159 && y <= 164;
      if (!inViewport) {
        ASSERT_EQ(screen.Attribute(x, y), 0) << x << "," << y;
      }
      // The comparison counts as 1 or 0, so this totals the pixels of colour 6.
      inside += screen.Attribute(x, y) == 6;
    }
  }
  EXPECT_EQ(inside, 0);  // a radius of 20 passes wholly outside an 8 x 6 viewport
  screen.SetViewport(303, 159, 310, 164);
  // Centred on the viewport corner, so a quarter shows: it meets the top row at 303 + 5 = 308 and
  // the left column at 159 + 5 = 164, the last row inside.
  screen.DrawEllipse(0, 0, 5, 6, 1.0);
  screen.ResetViewport();
  EXPECT_EQ(screen.GetPixel(308, 159), 6);
  EXPECT_EQ(screen.GetPixel(303, 164), 6);
  EXPECT_EQ(screen.GetPixel(302, 159), 0);
  EXPECT_EQ(screen.GetPixel(303, 158), 0);
}

}  // namespace
}  // namespace sw
