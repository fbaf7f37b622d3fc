/*
 * Checks the rectangles a Screen records for what has been drawn since ForgetDrawn was last
 * called. They must cover each changed pixel and still stay few and tight, so close changes share
 * a rectangle and distant ones keep their own. Tests that need a prepared picture draw it first
 * and then call ForgetDrawn, so that the preparation does not count. The larger drawings are
 * judged by comparing a copy of the pixels taken beforehand with the screen afterwards.
 */
#include "screen/DrawnAreas.h"

#include <gtest/gtest.h>

#include <vector>

#include "formats/IntArray.h"
#include "screen/Screen.h"

namespace sw {
namespace {

std::vector<ScreenRect> Areas(const Screen& screen) {
  // The copy makes the record comparable with a plain list; that comparison also fixes the order
  // of the rectangles.
  return {screen.Drawn().begin(), screen.Drawn().end()};
}

bool Covered(const Screen& screen, int x, int y) {
  for (const ScreenRect& area : screen.Drawn()) {
    if (area.Contains({x, y, 1, 1})) return true;
  }
  return false;
}

// Every pixel where the two screens differ lies in one of the drawn areas.
void ExpectEveryChangeCovered(const std::vector<uint8_t>& before, const Screen& after) {
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (before[static_cast<std::size_t>(y * kScreenWidth + x)] != after.Attribute(x, y)) {
        // A failed ASSERT leaves only this helper, so one uncovered pixel is reported instead of
        // thousands, and the calling test goes on.
        ASSERT_TRUE(Covered(after, x, y)) << "pixel " << x << ", " << y;
      }
    }
  }
}

TEST(DrawnAreas, BoundEveryChangeAndNothingMore) {
  Screen screen;
  EXPECT_TRUE(screen.Drawn().Empty());
  // Drawing what is already there changes nothing, so there is nothing to show.
  screen.SetPixel(300, 10, 0);
  screen.ClearRect(0, 0, 639, 349);
  EXPECT_TRUE(screen.Drawn().Empty());

  // The dots span x 296 to 305 and y 10 to 15, which makes 10 by 6 with both ends counted.
  screen.SetPixel(300, 10, 4);
  screen.SetPixel(296, 12, 1);
  screen.SetPixel(305, 15, 15);
  // Three dots this close are cheaper sent as one small rectangle than as three.
  EXPECT_EQ(Areas(screen), (std::vector<ScreenRect>{{296, 10, 10, 6}}));

  // Joining this corner to the first rectangle would take 344 by 340 pixels for one dot, so it
  // stays apart.
  screen.SetPixel(639, 349, 2);
  EXPECT_EQ(Areas(screen), (std::vector<ScreenRect>{{296, 10, 10, 6}, {639, 349, 1, 1}}));
  screen.ForgetDrawn();
  EXPECT_TRUE(screen.Drawn().Empty());
}

TEST(DrawnAreas, ACursorBlinkIsOneCell) {
  Screen screen;
  IntArray block(ImageArraySize(6, 6));
  for (int y = 9; y <= 14; ++y)
    screen.DrawLine(1, y, 6, y, 15);
  screen.GetImage(1, 9, 6, 14, block);
  screen.ForgetDrawn();
  // The block holds the cell's own picture, so Xor turns the cell to 0 and Pset restores it. The
  // pixels end as they began, yet the cell stays recorded, once and not twice.
  screen.PutImage(1, 9, block, 0, PutAction::Xor);
  screen.PutImage(1, 9, block, 0, PutAction::Pset);
  EXPECT_EQ(Areas(screen), (std::vector<ScreenRect>{{1, 9, 6, 6}}));
}

TEST(DrawnAreas, ABorderOfTilesStaysFourStrips) {
  Screen screen;
  IntArray tile(ImageArraySize(32, 30));
  // The colours run from 1 to 15 and never 0, so each pixel of a tile is a change on the cleared
  // screen.
  for (int y = 0; y < 30; ++y)
    screen.DrawLine(0, y, 31, y, 1 + y % 15);
  screen.GetImage(0, 0, 31, 29, tile);
  screen.ClearScreen();
  screen.ForgetDrawn();
  const std::vector<uint8_t> before = screen.Pixels();
  // Twenty tiles of 32 pixels span the full 640, and the lower row covers y 319 to 348.
  for (int b = 0; b <= 19; ++b) {
    screen.PutImage(32 * b, 0, tile, 0, PutAction::Pset);
    screen.PutImage(32 * b, 319, tile, 0, PutAction::Pset);
  }
  // The side tiles start at y 32, 64 and so on to 288 and are 30 high, which leaves two blank rows
  // between neighbours. From 32 to 317 that makes the 286 rows counted below.
  for (int b = 1; b <= 9; ++b) {
    screen.PutImage(0, 32 * b, tile, 0, PutAction::Pset);
    screen.PutImage(608, 32 * b, tile, 0, PutAction::Pset);
  }
  ExpectEveryChangeCovered(before, screen);
  const std::vector<ScreenRect> areas = Areas(screen);
  EXPECT_EQ(areas.size(), 4u);
  long long sent = 0;
  for (const ScreenRect& area : areas)
    sent += area.Area();
  // The four strips hold 2 x 640 x 30 + 2 x 32 x 286 pixels, the gaps between tiles included.
  EXPECT_EQ(sent, 2 * 640 * 30 + 2 * 32 * 286);
}

TEST(DrawnAreas, ManyScatteredDrawingsStayFewAndCoverEverything) {
  Screen screen;
  const std::vector<uint8_t> before = screen.Pixels();
  screen.DrawLine(0, 0, 639, 349, 3);
  screen.DrawEllipse(320, 175, 100, 5);
  screen.PrintAt(40, 70, "far away");
  for (int k = 0; k < 30; ++k)
    screen.SetPixel((k * 97) % 640, (k * 53) % 350, 1 + k % 15);
  screen.FloodFill(600, 20, 9, 3);
  // The list has a fixed upper limit, so scattered drawings must be merged, and the merging may
  // not lose a changed pixel.
  EXPECT_LE(screen.Drawn().Count(), DrawnAreas::kMostAreas);
  ExpectEveryChangeCovered(before, screen);
}

TEST(DrawnAreas, ClearingTheScreenIsTheWholeScreen) {
  Screen screen;
  screen.SetPixel(5, 5, 1);
  screen.SetPixel(600, 300, 1);
  // Only two pixels really change here, but clearing records the whole screen and takes in both
  // earlier dots.
  screen.ClearScreen();
  EXPECT_EQ(Areas(screen), (std::vector<ScreenRect>{{0, 0, kScreenWidth, kScreenHeight}}));
}

}  // namespace
}  // namespace sw
