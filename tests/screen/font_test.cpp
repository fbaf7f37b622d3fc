/*
 * Checks the 8 x 8 and 8 x 14 fonts and the conversions between code page 437 and Unicode. Rows
 * brings a glyph of either height into one form, a byte for each pixel row, and the FontTest cases
 * run once per height. Most font checks compare glyphs with each other instead of with stored
 * bitmaps: lines must join, pointers must mirror and visible glyphs must differ. The Cp437 tests
 * convert single codes and whole strings, and expect no result for text that cannot be converted.
 */
#include "screen/Font.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace sw {
namespace {

// Both glyph sets as rows of bytes, so each check runs on the 8 x 8 and the 8 x 14 font alike.
std::vector<uint8_t> Rows(int height, uint8_t code) {
  // Any height other than 8 selects the 14-row font.
  if (height == 8) {
    auto glyph = Glyph8x8(code);
    return {glyph.begin(), glyph.end()};
  }
  auto glyph = Glyph8x14(code);
  return {glyph.begin(), glyph.end()};
}

// Pixel column x (0 leftmost) of a glyph, read top to bottom as a bit string.
std::vector<bool> Column(const std::vector<uint8_t>& rows, int x) {
  std::vector<bool> column;
  // The leftmost pixel is the top bit: x 0 tests 0x80 and x 7 tests 0x01.
  for (uint8_t row : rows)
    column.push_back(row & (0x80 >> x));
  return column;
}

class FontTest : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(BothSizes, FontTest, testing::Values(8, 14));

TEST_P(FontTest, BlocksAndHalfBlocksFillExactlyTheirColumns) {
  // 0xF0 is the left four columns and 0x0F the right four, so glyphs 221 and 222 together make up
  // the full block 219.
  for (uint8_t row : Rows(GetParam(), 219))
    EXPECT_EQ(row, 0xFF);
  for (uint8_t row : Rows(GetParam(), 221))
    EXPECT_EQ(row, 0xF0);
  for (uint8_t row : Rows(GetParam(), 222))
    EXPECT_EQ(row, 0x0F);
}

TEST_P(FontTest, HorizontalLineIsOneFullRow) {
  auto line = Rows(GetParam(), 196);
  int full = 0;
  for (uint8_t row : line) {
    EXPECT_TRUE(row == 0x00 || row == 0xFF);
    // The comparison adds 1 for a full row, so the total says how many rows the line takes up.
    full += row == 0xFF;
  }
  EXPECT_EQ(full, 1);
}

// Each box-drawing glyph's arms (up, down, left, right: 0 none, 1 single, 2 double). An arm must
// meet the cell's edge exactly where the plain line of its weight does, so that neighbouring cells
// join; an absent arm leaves the edge empty.
TEST_P(FontTest, BoxDrawingJoinsCellToCell) {
  // For example, 181 has {1, 1, 2, 0}: its first and last rows must equal those of 179, its left
  // column must equal that of 205, and its right column must be empty.
  const std::map<int, std::array<int, 4>> arms = {
      {179, {1, 1, 0, 0}}, {180, {1, 1, 1, 0}}, {181, {1, 1, 2, 0}}, {182, {2, 2, 1, 0}},
      {183, {0, 2, 1, 0}}, {184, {0, 1, 2, 0}}, {185, {2, 2, 2, 0}}, {186, {2, 2, 0, 0}},
      {187, {0, 2, 2, 0}}, {188, {2, 0, 2, 0}}, {189, {2, 0, 1, 0}}, {190, {1, 0, 2, 0}},
      {191, {0, 1, 1, 0}}, {192, {1, 0, 0, 1}}, {193, {1, 0, 1, 1}}, {194, {0, 1, 1, 1}},
      {195, {1, 1, 0, 1}}, {196, {0, 0, 1, 1}}, {197, {1, 1, 1, 1}}, {198, {1, 1, 0, 2}},
      {199, {2, 2, 0, 1}}, {200, {2, 0, 0, 2}}, {201, {0, 2, 0, 2}}, {202, {2, 0, 2, 2}},
      {203, {0, 2, 2, 2}}, {204, {2, 2, 0, 2}}, {205, {0, 0, 2, 2}}, {206, {2, 2, 2, 2}},
      {207, {1, 0, 2, 2}}, {208, {2, 0, 1, 1}}, {209, {0, 1, 2, 2}}, {210, {0, 2, 1, 1}},
      {211, {2, 0, 0, 1}}, {212, {1, 0, 0, 2}}, {213, {0, 1, 0, 2}}, {214, {0, 2, 0, 1}},
      {215, {2, 2, 1, 1}}, {216, {1, 1, 2, 2}}, {217, {1, 0, 1, 0}}, {218, {0, 1, 0, 1}},
  };
  const int height = GetParam();
  const auto single = Rows(height, 179), twin = Rows(height, 186);
  const auto across = Rows(height, 196), twinAcross = Rows(height, 205);
  // If single and double lines met the edge alike, the checks below could not tell a wrong weight
  // from a right one. The same goes for the horizontal pair.
  EXPECT_NE(single[0], twin[0]);
  // Both edge tables are indexed by an arm's weight, with entry 0 as the empty edge.
  const uint8_t verticalEdge[3] = {0, single[0], twin[0]};
  const std::vector<bool> none(height, false);
  const std::vector<bool> horizontalEdge[3] = {none, Column(across, 0), Column(twinAcross, 0)};
  EXPECT_NE(horizontalEdge[1], horizontalEdge[2]);
  for (const auto& [code, arm] : arms) {
    SCOPED_TRACE(code);
    const auto glyph = Rows(height, uint8_t(code));
    EXPECT_EQ(glyph.front(), verticalEdge[arm[0]]);
    EXPECT_EQ(glyph.back(), verticalEdge[arm[1]]);
    EXPECT_EQ(Column(glyph, 0), horizontalEdge[arm[2]]);
    EXPECT_EQ(Column(glyph, 7), horizontalEdge[arm[3]]);
  }
}

TEST_P(FontTest, PointersMirrorEachOther) {
  const int height = GetParam();
  auto right = Rows(height, 16), left = Rows(height, 17);
  for (int y = 0; y < height; ++y) {
    uint8_t mirrored = 0;
    for (int x = 0; x < 8; ++x) {
      // The mirror axis is column 3, not the middle of the cell: column 0 goes to 6, 6 goes to 0
      // and 3 stays. Column 7 is therefore blank in the left pointer too.
      if (right[y] & (0x80 >> x)) mirrored |= 0x80 >> (6 - x);  // column 7 is the gap
    }
    EXPECT_EQ(left[y], mirrored) << "row " << y;
  }
  auto up = Rows(height, 24), down = Rows(height, 25);
  EXPECT_NE(up, down);
  EXPECT_NE(Rows(height, 27), Rows(height, 26));
  // Code 32 is a blank, so this makes sure that the pointers and arrows have something drawn in
  // them.
  for (int code : {16, 24, 25, 27})
    EXPECT_NE(Rows(height, uint8_t(code)), Rows(height, 32));
}

// The screen is read back as text by matching glyphs, so only the three blanks may look alike.
TEST_P(FontTest, EveryVisibleGlyphIsDistinct) {
  // The bitmap is the key and the code that first showed it the value, so two codes with the same
  // picture collide.
  std::map<std::vector<uint8_t>, int> seen;
  for (int code = 0; code < 256; ++code) {
    if (code == 0 || code == 32 || code == 255) {
      EXPECT_EQ(Rows(GetParam(), uint8_t(code)), std::vector<uint8_t>(GetParam(), 0));
      continue;
    }
    // On a duplicate, emplace keeps the old entry, and where then names the earlier code for the
    // message.
    auto [where, added] = seen.emplace(Rows(GetParam(), uint8_t(code)), code);
    EXPECT_TRUE(added) << code << " looks like " << where->second;
  }
  EXPECT_NE(Rows(GetParam(), 'A'), std::vector<uint8_t>(GetParam(), 0));
  EXPECT_NE(Rows(GetParam(), 'A'), Rows(GetParam(), 'B'));
}

TEST(Cp437, EveryCodeRoundTripsThroughUnicode) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  // Coming back to the same code also proves that no two codes share a character.
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(uint8_t(code))), code) << code;
  }
}

TEST(Cp437, ControlCodesShowTheirGraphicCharacters) {
  // Codes below 32 stand for pictures here, so 27 is an arrow and not Escape. 255 is the no-break
  // space, which keeps it apart from the plain space at 32.
  const std::pair<int, char32_t> cases[] = {
      {1, U'☺'},  {16, U'►'},  {17, U'◄'}, {24, U'↑'},  {25, U'↓'},  {26, U'→'},
      {27, U'←'}, {127, U'⌂'}, {65, U'A'}, {225, U'ß'}, {219, U'█'}, {255, U'\u00A0'},
  };
  for (auto [code, character] : cases)
    EXPECT_EQ(Cp437ToUnicode(uint8_t(code)), character) << code;
}

TEST(Cp437, Utf8TextBecomesCodes) {
  EXPECT_EQ(Utf8ToCp437("╔═╗│▌▐←"), "\xC9\xCD\xBB\xB3\xDD\xDE\x1B");
  EXPECT_EQ(Utf8ToCp437("Dot Mode:"), "Dot Mode:");
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\xBB\xB3\xDD\xDE\x1B"), "╔═╗│▌▐←");
}

TEST(Cp437, TextWithACharacterTheCodePageLacksHasNoCodes) {
  // One character without a code refuses the whole string, even though the seven before it do have
  // codes. Nothing is dropped or replaced.
  EXPECT_EQ(Utf8ToCp437("price 5€"), std::nullopt);
  EXPECT_EQ(Utf8ToCp437("ア"), std::nullopt);
  EXPECT_EQ(Utf8ToCp437("\xC3"), std::nullopt);      // truncated
  EXPECT_EQ(Utf8ToCp437("\xC0\xAF"), std::nullopt);  // overlong '/'
}

}  // namespace
}  // namespace sw
