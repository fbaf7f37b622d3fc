#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "screen/Screen.h"

namespace sw {
namespace {

std::vector<ScreenRect> SinceMark(const Screen& screen) {
  return {screen.DrawnSinceMark().begin(), screen.DrawnSinceMark().end()};
}

// The record since the mark is kept beside the presenter's and forgotten on its own.
TEST(DrawnSinceMark, KeptApartFromThePresentersRecord) {
  Screen screen;
  screen.SetPixel(10, 10, 3);
  screen.ForgetDrawn();
  EXPECT_EQ(SinceMark(screen), (std::vector<ScreenRect>{{10, 10, 1, 1}}));
  screen.MarkDrawn();
  EXPECT_TRUE(screen.DrawnSinceMark().Empty());
  screen.SetPixel(20, 30, 4);
  EXPECT_EQ(SinceMark(screen), (std::vector<ScreenRect>{{20, 30, 1, 1}}));
  EXPECT_EQ(screen.Drawn().Count(), 1u);
}

TEST(FillRect, FillsTheInclusiveRectangleAndRecordsIt) {
  Screen screen;
  screen.FillRect(12, 7, 9, 4, 5);
  for (int y = 3; y <= 8; ++y) {
    for (int x = 8; x <= 13; ++x) {
      const bool inside = x >= 9 && x <= 12 && y >= 4 && y <= 7;
      EXPECT_EQ(screen.Attribute(x, y), inside ? 5 : 0) << x << ", " << y;
    }
  }
  EXPECT_EQ(SinceMark(screen), (std::vector<ScreenRect>{{9, 4, 4, 4}}));
  screen.MarkDrawn();
  screen.FillRect(9, 4, 12, 7, 5);
  EXPECT_TRUE(screen.DrawnSinceMark().Empty()) << "nothing changed, so nothing was drawn";
}

TEST(FillRect, StaysInsideTheViewport) {
  Screen screen;
  screen.SetViewport(100, 100, 109, 104);
  screen.SetTextColor(9);
  screen.FillRect(-5, 3, 20, 40);
  screen.ResetViewport();
  EXPECT_EQ(screen.Attribute(100, 103), 9);
  EXPECT_EQ(screen.Attribute(109, 104), 9);
  EXPECT_EQ(screen.Attribute(110, 104), 0);
  EXPECT_EQ(screen.Attribute(100, 102), 0);
  EXPECT_EQ(screen.Attribute(100, 105), 0);
  EXPECT_EQ(SinceMark(screen), (std::vector<ScreenRect>{{100, 103, 10, 2}}));
}

// A row drawn in one sweep sets the pixels a line drawn a pixel at a time sets, clipped alike,
// and records the stretch from the first pixel it changed to the last.
TEST(DrawLine, ARowIsTheSamePixelsAsAPixelAtATime) {
  Screen rows, pixels;
  for (Screen* screen : {&rows, &pixels}) {
    screen->SetPixel(50, 20, 6);
    screen->SetViewport(40, 10, 60, 30);
  }
  rows.DrawLine(25, 10, -5, 10, 6);
  for (int x = -5; x <= 25; ++x)
    pixels.SetPixel(x, 10, 6);
  rows.ResetViewport();
  pixels.ResetViewport();
  EXPECT_EQ(rows.Pixels(), pixels.Pixels());
  EXPECT_EQ(SinceMark(rows), (std::vector<ScreenRect>{{40, 20, 21, 1}}));
  rows.MarkDrawn();
  rows.DrawLine(40, 20, 60, 20, 6);
  EXPECT_TRUE(rows.DrawnSinceMark().Empty());
}

// A column is drawn in one sweep as well, in either direction, clipped alike.
TEST(DrawLine, AColumnIsTheSamePixelsAsAPixelAtATime) {
  for (const auto& [from, to] : {std::pair{-5, 45}, std::pair{45, -5}}) {
    Screen columns, pixels;
    for (Screen* screen : {&columns, &pixels}) {
      screen->SetPixel(50, 20, 6);
      screen->SetViewport(40, 10, 60, 30);
    }
    columns.DrawLine(10, from, 10, to, 6);
    for (int y = -5; y <= 45; ++y)
      pixels.SetPixel(10, y, 6);
    columns.ResetViewport();
    pixels.ResetViewport();
    EXPECT_EQ(columns.Pixels(), pixels.Pixels());
    EXPECT_EQ(SinceMark(columns), (std::vector<ScreenRect>{{50, 10, 1, 21}}));
    columns.MarkDrawn();
    columns.DrawLine(50, 30, 50, 10, 6);
    EXPECT_TRUE(columns.DrawnSinceMark().Empty());
  }
}

// Every fill finds its region afresh, however many fills came before it.
TEST(FloodFill, ManyFillsEachFillTheirRegion) {
  Screen screen;
  screen.DrawLine(0, 5, 20, 5, 15);
  for (int n = 0; n < 600; ++n) {
    const int color = 1 + n % 14;
    screen.FloodFill(3, 2, color, 15);
    ASSERT_EQ(screen.Attribute(0, 0), color) << n;
    ASSERT_EQ(screen.Attribute(20, 4), color) << n;
    ASSERT_EQ(screen.Attribute(21, 5), color) << n;
    ASSERT_EQ(screen.Attribute(3, 5), 15) << n;
  }
}

}  // namespace
}  // namespace sw
