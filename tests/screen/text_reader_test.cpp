#include "screen/TextReader.h"

#include <gtest/gtest.h>

#include "screen/Font.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {

// Turns every pixel of the cells the other way round, lit ones to 0 and unlit ones to `colour`,
// as the bars and menus show their texts.
void Invert(Screen& screen, int row, int col, int count, int color) {
  const int height = screen.CellHeight();
  for (int y = height * (row - 1); y < height * row; ++y)
    for (int x = 8 * (col - 1); x < 8 * (col - 1 + count); ++x)
      screen.SetPixel(x, y, screen.GetPixel(x, y) == 0 ? color : 0);
}

TEST(TextReader, ReadsPrintedTextInBothGrids) {
  for (int rows : {43, 25}) {
    Screen screen;
    screen.SetTextRows(rows);
    screen.SetTextColor(4);
    screen.PrintAt(rows, 1, "Frame 1/48");
    screen.PrintAt(2, 75, "\xC9\xCD\xBB");
    EXPECT_EQ(ReadCells(screen, rows, 1, 10), "Frame 1/48") << rows;
    EXPECT_TRUE(CellsShow(screen, rows, 1, "Frame 1/48")) << rows;
    EXPECT_FALSE(CellsShow(screen, rows, 1, "Frame 2/48")) << rows;
    EXPECT_TRUE(CellShows(screen, rows, 2, 'r')) << rows;
    EXPECT_EQ(ReadCell(screen, rows, 1), 'F') << rows;
    EXPECT_EQ(ReadCells(screen, 2, 75, 4), "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97 ") << rows;
    EXPECT_TRUE(CellsShow(screen, 2, 75, "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97")) << rows;
    // Past the grid nothing shows.
    EXPECT_FALSE(CellShows(screen, rows + 1, 1, ' ')) << rows;
    EXPECT_FALSE(CellsShow(screen, 1, 80, "ab")) << rows;
  }
}

TEST(TextReader, ReadsInverseVideo) {
  Screen screen;
  screen.PrintAt(1, 3, "Disk");
  Invert(screen, 1, 1, 8, 7);
  EXPECT_TRUE(CellsShow(screen, 1, 1, "  Disk  "));
  EXPECT_EQ(ReadCellsInverse(screen, 1, 3, 4), "Disk");
  // The plain reading of an inverted letter finds no glyph, so it falls back to the inverse one.
  EXPECT_EQ(ReadCells(screen, 1, 3, 4), "Disk");
  EXPECT_FALSE(CellsShow(screen, 1, 3, "Dusk"));
}

TEST(TextReader, FullAndHalfBlocksMatchBothWays) {
  Screen screen;
  screen.PrintAt(10, 10, "\xDB\xDD");
  // An all-lit cell is a full block, and an inverse blank.
  EXPECT_TRUE(CellShows(screen, 10, 10, 219));
  EXPECT_TRUE(CellShows(screen, 10, 10, ' '));
  EXPECT_EQ(ReadCell(screen, 10, 10), 219);
  EXPECT_EQ(ReadCellsInverse(screen, 10, 10, 1), " ");
  // A left half block is, inverted, a right half block.
  EXPECT_TRUE(CellShows(screen, 10, 11, 221));
  EXPECT_TRUE(CellShows(screen, 10, 11, 222));
  EXPECT_FALSE(CellShows(screen, 10, 11, 219));
  EXPECT_EQ(ReadCell(screen, 10, 11), 221);
  // A blank cell reads as a blank, not as one of the other blank codes.
  EXPECT_EQ(ReadCell(screen, 10, 12), ' ');
  EXPECT_TRUE(CellsShow(screen, 10, 10, "\xE2\x96\x88\xE2\x96\x8C"));
}

TEST(TextReader, ACellOfNoGlyphReadsAsNothing) {
  Screen screen;
  test::DrawRegion(screen, 8, 8,
                   "10000000\n01000000\n00100000\n00010000\n"
                   "00001000\n00000100\n00000010\n00000011");
  EXPECT_EQ(ReadCell(screen, 2, 2), std::nullopt);
  EXPECT_EQ(ReadCells(screen, 2, 1, 3), " \xEF\xBF\xBD ");
  EXPECT_FALSE(CellShows(screen, 2, 2, '\\'));
}

TEST(TextReader, CellsDrawnPixelByPixelRead) {
  Screen screen;
  // The glyph of "T" drawn in two colours, one per half, still reads as a "T".
  const auto glyph = Glyph8x8('T');
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (glyph[static_cast<std::size_t>(y)] & (0x80 >> x))
        screen.SetPixel(16 + x, 24 + y, x < 4 ? 3 : 12);
  EXPECT_EQ(ReadCell(screen, 4, 3), 'T');
  EXPECT_TRUE(CellsShow(screen, 4, 3, "T"));
}

TEST(TextReader, TextWithoutACodePageCodeShowsNowhere) {
  Screen screen;
  EXPECT_FALSE(CellsShow(screen, 1, 1, "\xE2\x82\xAC"));
}

}  // namespace
}  // namespace sw
