/*
 * Checks the basic state of a Screen: pixels, palette, viewport, text rows, cursor and revision
 * counter. Drawing calls take coordinates from the viewport corner, while Pixels and ReadRegion
 * look at the whole screen, so tests can see what landed outside. Changing the mode or the number
 * of text rows also resets other state, which is why those tests first set pixels, colours or the
 * cursor to values that must disappear. The revision test depends on the order of its calls.
 */
#include <gtest/gtest.h>

#include "screen/Screen.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {

using test::DrawRegion;
using test::ReadRegion;

TEST(Screen, StartsBlackWithThePowerOnPalette) {
  Screen screen;
  // Entry 6 is 20 instead of 6, and the upper eight entries run from 56 to 63.
  const std::array<int, 16> powerOn{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (int attribute = 0; attribute < 16; ++attribute) {
    EXPECT_EQ(screen.PaletteEntry(attribute), powerOn[static_cast<std::size_t>(attribute)]);
  }
  EXPECT_EQ(screen.Pixels(), std::vector<uint8_t>(kScreenWidth * kScreenHeight, 0));
  EXPECT_EQ(screen.Mode(), ScreenMode::Graphics);
  EXPECT_EQ(screen.TextRows(), 43);
  EXPECT_EQ(screen.TextColor(), 15);
}

// The low three bits of a colour add 0xAA to blue, green and red, the next three add 0x55 in the
// same order. Colour 20 is 16 + 4, green 0x55 and red 0xAA, so 0xAA5500; 38 is 32 + 4 + 2, where
// red gets both parts and reaches 0xFF.
TEST(Screen, EgaColorsMixTwoThirdsPrimaryAndOneThirdSecondary) {
  const std::pair<int, uint32_t> cases[] = {
      {0, 0x000000},  {1, 0x0000AA},  {2, 0x00AA00},  {4, 0xAA0000},  {7, 0xAAAAAA},
      {8, 0x000055},  {16, 0x005500}, {32, 0x550000}, {20, 0xAA5500}, {56, 0x555555},
      {57, 0x5555FF}, {62, 0xFFFF55}, {63, 0xFFFFFF}, {38, 0xFFAA00},
  };
  for (const auto& [color, rgb] : cases)
    EXPECT_EQ(Screen::EgaRgb(color), rgb) << color;
}

TEST(Screen, PaletteEntriesHoldEgaColors) {
  Screen screen;
  screen.SetPaletteEntry(3, 44);
  EXPECT_EQ(screen.PaletteEntry(3), 44);
  std::array<int, 16> palette{};
  for (int k = 0; k < 16; ++k)
    palette[static_cast<std::size_t>(k)] = 63 - k;
  // Replaces the whole palette, including the entry set above: entry 3 goes from 44 to 60.
  screen.ApplyPalette(palette);
  for (int k = 0; k < 16; ++k)
    EXPECT_EQ(screen.PaletteEntry(k), 63 - k);
}

TEST(Screen, PixelsDefaultToTheTextColorAndReadBackMinusOneOffTheScreen) {
  Screen screen;
  screen.SetTextColor(9);
  screen.SetPixel(0, 0);
  screen.SetPixel(639, 349, 4);
  screen.SetPixel(640, 0, 4);
  screen.SetPixel(-1, 5, 4);
  EXPECT_EQ(screen.GetPixel(0, 0), 9);
  EXPECT_EQ(screen.GetPixel(639, 349), 4);
  EXPECT_EQ(screen.GetPixel(640, 0), -1);
  EXPECT_EQ(screen.GetPixel(0, 350), -1);
  EXPECT_EQ(screen.GetPixel(-1, 0), -1);
  // Exactly two pixels were set. A write at x = 640 or x = -1 that wrapped into a neighbouring row
  // would lower this count.
  EXPECT_EQ(std::count(screen.Pixels().begin(), screen.Pixels().end(), 0),
            kScreenWidth * kScreenHeight - 2);
}

TEST(Screen, ViewportCoordinatesCountFromItsCornerAndNothingLandsOutside) {
  Screen screen;
  // Becomes x 10 to 13 and y 10 to 12 on the screen, so 4 x 3 pixels with (0, 0) at (10, 10).
  screen.SetViewport(13, 12, 10, 10);  // corners in either order
  screen.SetPixel(0, 0, 5);
  screen.SetPixel(3, 2, 6);
  screen.SetPixel(4, 1, 7);   // right of it
  screen.SetPixel(-1, 0, 7);  // left of it
  screen.SetPixel(1, 3, 7);   // below it
  EXPECT_EQ(ReadRegion(screen, 9, 9, 6, 5),
            "000000\n"
            "050000\n"
            "000000\n"
            "000060\n"
            "000000");
  EXPECT_EQ(screen.GetPixel(3, 2), 6);
  // On the screen but one column right of the viewport, so it reads as -1 like a point off the
  // screen.
  EXPECT_EQ(screen.GetPixel(4, 2), -1);
  EXPECT_EQ(screen.GetPixel(0, -1), -1);
  screen.ResetViewport();
  EXPECT_EQ(screen.GetPixel(13, 12), 6);
}

TEST(Screen, ClearRectClearsTheInclusiveRectangleWithinTheViewport) {
  Screen screen;
  DrawRegion(screen, 0, 0,
             "FFFFFF\n"
             "FFFFFF\n"
             "FFFFFF\n"
             "FFFFFF");
  screen.ClearRect(3, 2, 1, 1);
  EXPECT_EQ(ReadRegion(screen, 0, 0, 6, 4),
            "FFFFFF\n"
            "F000FF\n"
            "F000FF\n"
            "FFFFFF");
  DrawRegion(screen, 0, 0,
             "FFFFFF\n"
             "FFFFFF\n"
             "FFFFFF\n"
             "FFFFFF");
  screen.SetViewport(2, 1, 4, 2);
  // In screen terms x 3 to 11 and y -4 to 10, which the viewport cuts to x 3 to 4 and y 1 to 2.
  // Its own first column, x = 2, keeps its F because the rectangle starts at 1.
  screen.ClearRect(1, -5, 9, 9);
  EXPECT_EQ(ReadRegion(screen, 0, 0, 6, 4),
            "FFFFFF\n"
            "FFF00F\n"
            "FFF00F\n"
            "FFFFFF");
}

TEST(Screen, ClearScreenClearsEverythingEvenOutsideAViewportAndHomesTheCursor) {
  Screen screen;
  screen.SetPixel(600, 300, 3);
  screen.SetViewport(10, 10, 20, 20);
  screen.SetPixel(1, 1, 3);
  // Moves the cursor away from the top left, which is row 1, column 1, so that the homing can be
  // seen.
  screen.Locate(20, 30);
  screen.ClearScreen();
  EXPECT_EQ(screen.Pixels(), std::vector<uint8_t>(kScreenWidth * kScreenHeight, 0));
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(Screen, TextModeIsTheTwentyFiveRowScreenWithThePowerOnPalette) {
  Screen screen;
  // The entry, the pixel and the viewport set here must all be undone by the change of mode.
  screen.SetPaletteEntry(6, 33);
  screen.SetPixel(5, 5, 2);
  screen.SetViewport(100, 100, 120, 120);
  screen.SetScreenMode(ScreenMode::Text);
  EXPECT_EQ(screen.Mode(), ScreenMode::Text);
  EXPECT_EQ(screen.TextRows(), 25);
  // 25 rows of 14 lines fill the 350-line screen exactly.
  EXPECT_EQ(screen.CellHeight(), 14);
  EXPECT_EQ(screen.TextColor(), 7);
  EXPECT_EQ(screen.PaletteEntry(6), 20);
  EXPECT_EQ(screen.GetPixel(5, 5), 0);
  EXPECT_EQ(screen.GetPixel(300, 200), 0);  // the viewport is gone

  // Gives the switch back to graphics something to clear as well.
  screen.SetPixel(5, 5, 2);
  screen.SetScreenMode(ScreenMode::Graphics);
  EXPECT_EQ(screen.Mode(), ScreenMode::Graphics);
  EXPECT_EQ(screen.TextRows(), 43);
  EXPECT_EQ(screen.TextColor(), 15);
  EXPECT_EQ(screen.GetPixel(5, 5), 0);
}

TEST(Screen, ChangingTheTextRowsClearsAndHomesButAskingForTheCurrentCountDoesNothing) {
  Screen screen;
  screen.SetPixel(7, 7, 3);
  screen.Locate(10, 10);
  // 43 is the count a new screen starts with, so the pixel and the cursor must stay.
  screen.SetTextRows(43);
  EXPECT_EQ(screen.GetPixel(7, 7), 3);
  EXPECT_EQ(screen.CursorRow(), 10);

  screen.SetTextRows(25);
  EXPECT_EQ(screen.TextRows(), 25);
  EXPECT_EQ(screen.CellHeight(), 14);
  EXPECT_EQ(screen.GetPixel(7, 7), 0);
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.Mode(), ScreenMode::Graphics);

  screen.SetPixel(7, 7, 3);
  screen.SetTextRows(43);
  EXPECT_EQ(screen.CellHeight(), 8);
  EXPECT_EQ(screen.GetPixel(7, 7), 0);
}

TEST(Screen, RevisionMovesOnlyWhenPixelsOrPaletteChange) {
  Screen screen;
  uint64_t seen = screen.Revision();
  // Reports whether the revision differs from the last one seen and then remembers the new one, so
  // each call covers just the steps since the previous call.
  const auto moved = [&] {
    const bool result = screen.Revision() != seen;
    seen = screen.Revision();
    return result;
  };
  screen.SetPixel(1, 1, 4);
  EXPECT_TRUE(moved());
  screen.SetPixel(1, 1, 4);
  EXPECT_FALSE(moved());
  screen.SetPaletteEntry(2, 9);
  EXPECT_TRUE(moved());
  screen.SetPaletteEntry(2, 9);
  EXPECT_FALSE(moved());
  IntArray image(ImageArraySize(8, 8));
  EXPECT_TRUE(screen.GetImage(0, 0, 7, 7, image));
  EXPECT_FALSE(moved());
  // The captured block holds the pixel of colour 4 at (1, 1). Xor with itself turns it to 0, which
  // is the change expected here.
  EXPECT_TRUE(screen.PutImage(0, 0, image, 0, PutAction::Xor));
  EXPECT_TRUE(moved());
  screen.DrawLine(0, 5, 9, 5, 3);
  EXPECT_TRUE(moved());
  screen.FloodFill(20, 20, 6, 15);
  EXPECT_TRUE(moved());
  screen.ClearRect(0, 0, 639, 349);
  EXPECT_TRUE(moved());
  // The screen is already black after the ClearRect above, so clearing it again changes no pixel
  // and must not move the revision.
  screen.ClearScreen();
  EXPECT_FALSE(moved());
}

}  // namespace
}  // namespace sw
