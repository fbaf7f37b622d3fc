/*
 * Checks printed text pixel by pixel: the screen tests print at a one-based row and column, then
 * look at the cells through the font's own glyphs and at pixels just outside them. Both grids are
 * covered, 43 rows of 8-pixel cells and 25 rows of 14-pixel cells. Where a cleared background
 * matters the screen is filled first, since on a blank one cleared and untouched pixels look
 * alike. The last test formats numbers and needs no screen.
 */
#include <gtest/gtest.h>

#include <span>

#include "screen/Font.h"
#include "screen/Screen.h"
#include "screen/ScreenText.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {

using test::DrawRegion;

// The cell at (row, col) as the screen holds it, against the glyph of `code` lit in `colour` on
// attribute 0; empty when they agree, else the first pixel that differs.
std::string CellMismatch(const Screen& screen, int row, int col, uint8_t code, int color) {
  const int height = screen.CellHeight();
  const std::span<const uint8_t> glyph = height == 14 ? std::span<const uint8_t>(Glyph8x14(code))
                                                      : std::span<const uint8_t>(Glyph8x8(code));
  for (int line = 0; line < height; ++line) {
    for (int bit = 0; bit < 8; ++bit) {
      // Rows and columns count from 1, so row 2, column 3 with 14-pixel cells starts at x 16, y
      // 14.
      const int x = 8 * (col - 1) + bit;
      const int y = height * (row - 1) + line;
      // The high bit is the leftmost pixel: a glyph byte of 0x18 lights offsets 3 and 4.
      const int expected = glyph[static_cast<std::size_t>(line)] & (0x80 >> bit) ? color : 0;
      if (screen.Attribute(x, y) != expected) {
        return "pixel " + std::to_string(x) + "," + std::to_string(y) + " is " +
               std::to_string(screen.Attribute(x, y)) + ", not " + std::to_string(expected);
      }
    }
  }
  return "";
}

// Paints the blank screen in a non-zero attribute, so that cleared glyph backgrounds show.
void FillScreen(Screen& screen, int attribute) {
  screen.FloodFill(0, 0, attribute, attribute);
}

TEST(ScreenText, PrintsGlyphsInTheTextColorOnAttributeZeroInTheEightRowCells) {
  Screen screen;
  FillScreen(screen, 6);
  screen.SetTextColor(12);
  // Codes 27 and 179 must both come out as glyphs, so 27 may not act as a control code.
  screen.PrintAt(3, 5, "A\x1B\xB3");
  EXPECT_EQ(CellMismatch(screen, 3, 5, 'A', 12), "");
  EXPECT_EQ(CellMismatch(screen, 3, 6, 27, 12), "");
  EXPECT_EQ(CellMismatch(screen, 3, 7, 179, 12), "");
  // Row 3, columns 5-7 cover x 32-55, y 16-23; everything around keeps its colour.
  EXPECT_EQ(screen.Attribute(31, 16), 6);
  EXPECT_EQ(screen.Attribute(56, 23), 6);
  EXPECT_EQ(screen.Attribute(32, 15), 6);
  EXPECT_EQ(screen.Attribute(55, 24), 6);
  EXPECT_EQ(screen.CursorRow(), 3);
  EXPECT_EQ(screen.CursorColumn(), 8);
}

TEST(ScreenText, TwentyFiveRowCellsAreFourteenPixelsHigh) {
  Screen screen;
  screen.SetTextRows(25);
  FillScreen(screen, 2);
  screen.SetTextColor(15);
  screen.PrintAt(25, 80, "Z");
  screen.PrintAt(1, 1, "\xC9");
  EXPECT_EQ(CellMismatch(screen, 25, 80, 'Z', 15), "");
  EXPECT_EQ(CellMismatch(screen, 1, 1, 201, 15), "");
  // Column 80 starts at x 632 and row 25 at y 336, so the first two pixels touch that cell from
  // the left and from above; y 14 is the first line under row 1.
  EXPECT_EQ(screen.Attribute(631, 349), 2);
  EXPECT_EQ(screen.Attribute(639, 335), 2);
  EXPECT_EQ(screen.Attribute(0, 14), 2);
}

TEST(ScreenText, TextModeUsesTheFourteenPixelCellsInColorSeven) {
  Screen screen;
  screen.SetScreenMode(ScreenMode::Text);
  FillScreen(screen, 1);
  // No colour is set, so the 7 comes with the mode; the tests above and below that set none in
  // graphics expect 15.
  screen.PrintAt(2, 3, "E");
  EXPECT_EQ(CellMismatch(screen, 2, 3, 'E', 7), "");
  EXPECT_EQ(screen.Attribute(16, 13), 1);
  EXPECT_EQ(screen.Attribute(16, 28), 1);
}

TEST(ScreenText, TextPastColumnEightyContinuesOnTheNextRow) {
  Screen screen;
  FillScreen(screen, 3);
  screen.PrintAt(2, 79, "abc");
  EXPECT_EQ(CellMismatch(screen, 2, 79, 'a', 15), "");
  EXPECT_EQ(CellMismatch(screen, 2, 80, 'b', 15), "");
  EXPECT_EQ(CellMismatch(screen, 3, 1, 'c', 15), "");
  EXPECT_EQ(screen.CursorRow(), 3);
  EXPECT_EQ(screen.CursorColumn(), 2);
}

TEST(ScreenText, EndMovesTheCursorToTheStartOfTheNextRowOnce) {
  Screen screen;
  screen.PrintAt(5, 10, "ab", true);
  EXPECT_EQ(screen.CursorRow(), 6);
  EXPECT_EQ(screen.CursorColumn(), 1);
  screen.Print("", true);
  EXPECT_EQ(screen.CursorRow(), 7);
  // Filling the row to column 80 has moved the cursor on already.
  screen.PrintAt(9, 79, "xy", true);
  EXPECT_EQ(screen.CursorRow(), 10);
  EXPECT_EQ(screen.CursorColumn(), 1);
  // The wrap comes as soon as column 80 is filled, without the end flag or a further character.
  screen.PrintAt(9, 80, "x");
  EXPECT_EQ(screen.CursorRow(), 10);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(ScreenText, NothingScrollsAndTextPastTheLastRowIsDropped) {
  Screen screen;
  FillScreen(screen, 4);
  const std::vector<uint8_t> before = screen.Pixels();
  screen.PrintAt(43, 80, "xyz", true);
  EXPECT_EQ(CellMismatch(screen, 43, 80, 'x', 15), "");
  // Only the last cell changed; the rows above kept their pixels.
  std::vector<uint8_t> after = screen.Pixels();
  // Putting cell 43, 80 back to the fill colour in the copy lets one comparison prove that "yz"
  // and the line end drew nothing.
  for (int y = 336; y < 344; ++y) {
    for (int x = 632; x < 640; ++x)
      after[static_cast<std::size_t>(y * kScreenWidth + x)] = 4;
  }
  EXPECT_EQ(after, before);
  // 43 rows of 8 lines end at y 343; the six lines below belong to no cell.
  EXPECT_EQ(screen.Attribute(0, 349), 4);
}

TEST(ScreenText, TextIsPlacedOnTheGridWhateverTheViewport) {
  Screen screen;
  FillScreen(screen, 5);
  screen.SetViewport(303, 159, 350, 190);
  screen.SetTextColor(9);
  screen.PrintAt(1, 1, "Q");
  screen.ResetViewport();
  EXPECT_EQ(CellMismatch(screen, 1, 1, 'Q', 9), "");
}

TEST(ScreenText, PrintAtOverwritesWhatTheCellShowed) {
  Screen screen;
  DrawRegion(screen, 8, 8,
             "FFFFFFFF\nFFFFFFFF\nFFFFFFFF\nFFFFFFFF\nFFFFFFFF\nFFFFFFFF\nFFFFFFFF\nFFFFFFFF");
  screen.SetTextColor(1);
  screen.PrintAt(2, 2, " ");
  EXPECT_EQ(CellMismatch(screen, 2, 2, ' ', 1), "");
}

TEST(ScreenText, NumbersPrintWithASignPlaceAndATrailingBlank) {
  // Fractions round to seven significant digits and lose the zero before the point. 12345678.5 has
  // eight digits before the point and goes to an exponent, while the whole number 2147483647 keeps
  // all ten. Negative zero prints without a minus.
  const std::pair<double, const char*> cases[] = {
      {7, " 7 "},
      {-3, "-3 "},
      {0, " 0 "},
      {-0.0, " 0 "},
      {386, " 386 "},
      {23523, " 23523 "},
      {2147483647, " 2147483647 "},
      {0.5, " .5 "},
      {-0.5, "-.5 "},
      {2.5, " 2.5 "},
      {1.0 / 3, " .3333333 "},
      {2.0 / 3, " .6666667 "},
      {123.456, " 123.456 "},
      {1234567.25, " 1234567 "},
      {0.04, " .04 "},
      {0.0001, " .0001 "},
      {1e-8, " 1E-08 "},
      {12345678.5, " 1.234568E+07 "},
      {-0.000123456789, "-1.234568E-04 "},
  };
  for (const auto& [value, text] : cases)
    EXPECT_EQ(FormatNumber(value), text) << value;
}

}  // namespace
}  // namespace sw
