/*
 * Checks FloodFill and TileFill by drawing small pictures as hex digits, filling from one point
 * and reading the region back. Both fills take a start point in viewport coordinates and spread
 * until they meet the border colour or the viewport edge. The tile tests add the rules for which
 * tile pixel lands where. Several cases paint in the border colour itself, where a fill that
 * confused its own paint with the border could stop too early.
 */
#include <gtest/gtest.h>

#include <string>

#include "screen/Screen.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {

using test::DrawRegion;
using test::ReadRegion;

// A ring of attribute 1 with a gap-free wall, odd colours inside, and a pocket the fill cannot
// reach (the 4 inside the inner wall).
constexpr const char* kRing =
    "00000000\n"
    "01111110\n"
    "01020310\n"
    "01211110\n"
    "01214100\n"
    "01111100\n"
    "00000000";

TEST(ScreenFill, FloodFillPaintsTheConnectedRegionUpToTheBorder) {
  Screen screen;
  DrawRegion(screen, 20, 30, kRing);
  // The start is column 3, row 2 of the ring, a pixel that already has the fill colour 2. The fill
  // must still spread from it to both sides.
  screen.FloodFill(23, 32, 2, 1);
  // The pixels that already had the fill colour do not stop the region.
  EXPECT_EQ(ReadRegion(screen, 20, 30, 8, 7),
            "00000000\n"
            "01111110\n"
            "01222210\n"
            "01211110\n"
            "01214100\n"
            "01111100\n"
            "00000000");
}

TEST(ScreenFill, FloodFillFromABorderPixelChangesNothing) {
  Screen screen;
  DrawRegion(screen, 20, 30, kRing);
  const std::vector<uint8_t> before = screen.Pixels();
  // Column 1, row 1 of the ring is part of the wall. The next two starts lie just off the left and
  // right screen edges.
  screen.FloodFill(21, 31, 7, 1);
  screen.FloodFill(-1, 31, 7, 1);
  screen.FloodFill(640, 31, 7, 1);
  EXPECT_EQ(screen.Pixels(), before);
}

TEST(ScreenFill, FloodFillWithTheBorderColorPaintsUpToThatColor) {
  Screen screen;
  DrawRegion(screen, 20, 30, kRing);
  // Painted pixels turn into border colour as the fill goes, yet it must still get down column 2
  // to row 4 of the ring. The 4 in the pocket stays.
  screen.FloodFill(23, 32, 1, 1);
  EXPECT_EQ(ReadRegion(screen, 20, 30, 8, 7),
            "00000000\n"
            "01111110\n"
            "01111110\n"
            "01111110\n"
            "01114100\n"
            "01111100\n"
            "00000000");
}

TEST(ScreenFill, AFillWithNoBorderCoversTheWholeScreen) {
  Screen screen;
  screen.SetPixel(100, 100, 3);
  // No pixel has colour 15, so nothing stops the fill, and the single 3 is painted over as well.
  screen.FloodFill(320, 175, 6, 15);
  EXPECT_EQ(std::count(screen.Pixels().begin(), screen.Pixels().end(), 6),
            kScreenWidth * kScreenHeight);
}

TEST(ScreenFill, FillsStopAtTheViewportEdges) {
  Screen screen;
  screen.SetViewport(303, 159, 305, 160);
  screen.FloodFill(1, 1, 4, 15);
  screen.ResetViewport();
  EXPECT_EQ(ReadRegion(screen, 302, 158, 5, 4),
            "00000\n"
            "04440\n"
            "04440\n"
            "00000");
  screen.SetViewport(303, 159, 305, 160);
  screen.FloodFill(3, 0, 9, 15);  // outside the viewport
  // Starts one row below the two-row viewport. Four bytes of 0xFF are one tile row of attribute
  // 15, which would lower the count of zeros below if it were drawn.
  screen.TileFill(0, 2, std::string(4, '\xFF'), 15);
  screen.ResetViewport();
  EXPECT_EQ(std::count(screen.Pixels().begin(), screen.Pixels().end(), 4), 6);
  EXPECT_EQ(std::count(screen.Pixels().begin(), screen.Pixels().end(), 0),
            kScreenWidth * kScreenHeight - 6);
}

// Two tile rows: "11110000" and "80003333".
const std::string kTile{'\xF0', '\x00', '\x00', '\x00', '\x0F', '\x0F', '\x00', '\x80'};

TEST(ScreenFill, TileFillColorsTheRegionFromTheTileAlignedToTheScreen) {
  Screen screen;
  DrawRegion(screen, 3, 0,
             "55555555555555\n"
             "50000000000005\n"
             "50000000000005\n"
             "50000000000005\n"
             "50000000000005\n"
             "55555555555555");
  // The tile pixel is picked by screen x modulo 8 and screen y modulo 2. Screen row 1 uses the
  // second tile row: x 4 to 7 get 3333, x 8 gets 8, and x 12 to 15 get 3333 again.
  screen.TileFill(6, 3, kTile, 5);
  EXPECT_EQ(ReadRegion(screen, 3, 0, 14, 6),
            "55555555555555\n"
            "53333800033335\n"
            "50000111100005\n"
            "53333800033335\n"
            "50000111100005\n"
            "55555555555555");
}

TEST(ScreenFill, TileFillInAViewportStaysAlignedToTheScreenNotTheViewport) {
  Screen screen;
  screen.SetViewport(5, 1, 12, 2);
  // The viewport corner is screen (5, 1), so it takes column 5 of the second tile row, a 3.
  // Counting from the viewport would have put a 1 there.
  screen.TileFill(0, 0, kTile, 15);
  screen.ResetViewport();
  EXPECT_EQ(ReadRegion(screen, 4, 0, 10, 4),
            "0000000000\n"
            "0333800030\n"
            "0000111100\n"
            "0000000000");
}

TEST(ScreenFill, TilePixelsOfTheBorderColorDoNotCutTheRegion) {
  Screen screen;
  DrawRegion(screen, 0, 0,
             "FFFFFFFFFF\n"
             "F00000000F\n"
             "F00000000F\n"
             "F00000000F\n"
             "FFFFFFFFFF");
  // Row 0 is attribute 15 at the left half, row 1 attribute 0.
  const std::string tile{'\xF0', '\xF0', '\xF0', '\xF0', 0, 0, 0, 0};
  // The start pixel (8, 2) itself becomes 15, the border colour, and the fill must still reach x 1
  // to 3 in the same row.
  screen.TileFill(8, 2, tile, 15);
  EXPECT_EQ(ReadRegion(screen, 0, 0, 10, 5),
            "FFFFFFFFFF\n"
            "F00000000F\n"
            "FFFF0000FF\n"
            "F00000000F\n"
            "FFFFFFFFFF");
}

TEST(ScreenFill, TileRowsRepeatEveryLengthOverFourRows) {
  Screen screen;
  // Three rows: attributes 1, 2 and 4 across.
  const std::string tile{'\xFF', 0, 0, 0, 0, '\xFF', 0, 0, 0, 0, '\xFF', 0};
  screen.SetViewport(0, 0, 1, 6);
  // Twelve bytes at four per row make three rows, so screen row 6 takes tile row 0 again (6 mod
  // 3). Row 7 is below the viewport and stays 0.
  screen.TileFill(0, 0, tile, 15);
  screen.ResetViewport();
  EXPECT_EQ(ReadRegion(screen, 0, 0, 3, 8),
            "110\n"
            "220\n"
            "440\n"
            "110\n"
            "220\n"
            "440\n"
            "110\n"
            "000");
}

}  // namespace
}  // namespace sw
