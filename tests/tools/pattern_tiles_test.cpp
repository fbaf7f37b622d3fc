#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ScreenRegions.h"
#include "screen/TextReader.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/TileMaps.h"
#include "tools/PatternTiles.h"

namespace sw::test {
namespace {

// The picture holds all colours from 1 to 15 and changes when mirrored or transposed: its right
// column reads 1ABCDEF8, its bottom row 12345678.
constexpr const char* kMotif =
    "F0000001\n"
    "0E00002A\n"
    "00D0003B\n"
    "000C004C\n"
    "0000B05D\n"
    "00000A6E\n"
    "0000009F\n"
    "12345678";

TEST(PatternTile, PlaneByteKGivesAttributeBitK) {
  struct Case {
    std::array<unsigned char, 4> planes;  // the tile's top row
    const char* pixels;
  };
  // The high bit is the left pixel. In the last case column 3 has bits 0, 1, 1 and 0 in planes 0
  // to 3, which makes 2 + 4 = 6.
  const Case cases[] = {{{0xFF, 0x00, 0x00, 0x00}, "11111111"},
                        {{0x80, 0x80, 0x80, 0x80}, "F0000000"},
                        {{0x00, 0x00, 0x00, 0x01}, "00000008"},
                        {{0x0F, 0x33, 0x55, 0x00}, "04261537"}};
  for (const Case& c : cases) {
    std::string tile(32, '\0');
    for (int k = 0; k < 4; ++k)
      tile[static_cast<std::size_t>(k)] = static_cast<char>(c.planes[static_cast<std::size_t>(k)]);
    std::string seen;
    for (int column = 0; column < 8; ++column)
      seen += "0123456789ABCDEF"[PatternTilePixel(tile, column, 0)];
    EXPECT_EQ(seen, c.pixels);
    // Bytes 0 to 3 all belong to the top row. Were the tile stored plane by plane, byte 1 would be
    // row 1 and light column 3 there in the last case.
    for (int row = 1; row < 8; ++row)
      EXPECT_EQ(PatternTilePixel(tile, 3, row), 0);
  }
}

TEST(DrawPatternTile, DrawsTheEightByEightPictureAndKeepsTheTextColor) {
  Screen screen;
  screen.SetTextColor(9);
  // Neither 101 nor 57 is a multiple of 8: here the tile starts with its own first pixel and is
  // not aligned to the screen as in a fill. The region read is one pixel larger on each side to
  // catch overdraw.
  DrawPatternTile(screen, 101, 57, TileFromMap(kMotif));
  EXPECT_EQ(ReadRegion(screen, 100, 56, 10, 10),
            "0000000000\n"
            "0F00000010\n"
            "00E00002A0\n"
            "000D0003B0\n"
            "0000C004C0\n"
            "00000B05D0\n"
            "000000A6E0\n"
            "00000009F0\n"
            "0123456780\n"
            "0000000000");
  EXPECT_EQ(screen.TextColor(), 9);
}

// Tile n of the chooser is one colour, 1 to 15 round, so each cell's picture tells its number.
std::array<std::string, 49> NumberedTiles() {
  // Entry 0 stays empty so that the index is the cell number. Colours repeat after 15 cells, but
  // neighbours in a row, or 12 apart in a column, differ.
  std::array<std::string, 49> tiles{};
  for (int n = 1; n <= 48; ++n)
    tiles[static_cast<std::size_t>(n)] = SolidTile((n - 1) % 15 + 1);
  return tiles;
}

TEST(DrawPatternChooser, ShowsTheGridThePicturesRowByRowAndTheInstructions) {
  TestRig rig;
  DrawPatternChooser(*rig.editor, NumberedTiles());
  const Screen& screen = rig.screen;
  EXPECT_EQ(rig.editor->WindowCol, 22);
  EXPECT_EQ(rig.editor->WindowRow, 16);
  EXPECT_TRUE(CellsShow(screen, 15, 21, "╔══════"));
  EXPECT_TRUE(CellsShow(screen, 34, 54, "══════╝"));
  EXPECT_TRUE(CellsShow(screen, 16, 22, " Use the cursor keys or the mouse to"));
  EXPECT_TRUE(CellsShow(screen, 17, 22, " select a fill pattern."));
  EXPECT_TRUE(CellsShow(screen, 32, 22, " Press [Esc] to abort this function."));
  for (int a = 0; a <= 12; ++a) {
    for (int y = 144; y <= 240; ++y)
      ASSERT_EQ(screen.Attribute(176 + 24 * a, y), 15) << "vertical line " << a << ", y " << y;
  }
  for (int b = 0; b <= 4; ++b) {
    for (int x = 176; x <= 464; ++x)
      ASSERT_EQ(screen.Attribute(x, 144 + 24 * b), 15) << "horizontal line " << b << ", x " << x;
  }
  // Inside its lines, cell n is dark but for its picture, 8 pixels in on every side.
  for (int n = 1; n <= 48; ++n) {
    const int r = (n - 1) / 12;
    const int c = (n - 1) % 12;
    std::string expected;
    const char color = "0123456789ABCDEF"[(n - 1) % 15 + 1];
    // Here x and y count from the crossing of the cell's top and left lines, so 0 and 24 are
    // lines. For cell 13 the crossing is (176, 168) and the picture starts at (184, 176).
    for (int y = 1; y <= 23; ++y) {
      for (int x = 1; x <= 23; ++x)
        expected += x >= 8 && x <= 15 && y >= 8 && y <= 15 ? color : '0';
      if (y < 23) expected += '\n';
    }
    EXPECT_EQ(ReadRegion(screen, 177 + 24 * c, 145 + 24 * r, 23, 23), expected) << "cell " << n;
  }
  EXPECT_EQ(PatternPictureX(13), 184);
  EXPECT_EQ(PatternPictureY(13), 176);
}

TEST(StepPatternChooser, ArrowsMoveTheSelectionWithoutWrapping) {
  const std::string up = TestRig::Extended(72);
  const std::string down = TestRig::Extended(80);
  const std::string left = TestRig::Extended(75);
  const std::string right = TestRig::Extended(77);
  struct Case {
    int col, row;
    std::string key;
    int toCol, toRow;
  };
  // Columns run from 1 to 12 and rows from 1 to 4; a step over an edge changes nothing. Nor does
  // an empty key or one that is no arrow, and choosing goes on.
  const Case cases[] = {
      {1, 1, up, 1, 1},      {1, 1, left, 1, 1}, {12, 1, right, 12, 1},
      {12, 4, down, 12, 4},  {1, 4, left, 1, 4}, {5, 2, up, 5, 1},
      {5, 2, down, 5, 3},    {5, 2, left, 4, 2}, {5, 2, right, 6, 2},
      {11, 3, right, 12, 3}, {3, 3, down, 3, 4}, {3, 3, TestRig::Extended(73), 3, 3},
      {3, 3, "", 3, 3},      {3, 3, "A", 3, 3},  {3, 3, " ", 3, 3},
  };
  for (const Case& c : cases) {
    PatternChooser chooser{c.col, c.row};
    EXPECT_EQ(StepPatternChooser(chooser, c.key), std::nullopt);
    EXPECT_EQ(chooser.col, c.toCol) << "from (" << c.col << ", " << c.row << ")";
    EXPECT_EQ(chooser.row, c.toRow) << "from (" << c.col << ", " << c.row << ")";
  }
}

TEST(StepPatternChooser, EnterChoosesTheSelectedCellAndEscGivesUp) {
  struct Case {
    int col, row;
    int cell;
  };
  // The cell is 12 * (row - 1) + col, so (11, 4) gives 47. Cells start at 1, which leaves 0 free
  // for Esc.
  const Case cases[] = {{1, 1, 1}, {12, 1, 12}, {1, 2, 13}, {11, 4, 47}, {12, 4, 48}};
  for (const Case& c : cases) {
    PatternChooser chooser{c.col, c.row};
    EXPECT_EQ(StepPatternChooser(chooser, "\r"), c.cell);
    EXPECT_EQ(StepPatternChooser(chooser, "\x1b"), 0);
  }
}

TEST(StepPatternChooser, APressInsideTheOuterLinesChoosesTheCellUnderIt) {
  struct Case {
    int x, y;
    int result;
  };
  // In whole numbers the cell is (y - 144) / 24 * 12 + (x - 176) / 24 + 1: (200, 168) gives 12 + 1
  // + 1 = 14. The outer lines need their own test, or x = 464 in the top row would come out as 13.
  const Case cases[] = {
      {188, 156, 1},
      {463, 239, 48},
      {177, 145, 1},
      {463, 145, 12},
      {177, 239, 37},
      // On an inner line: the cell to its right, or below it.
      {200, 150, 2},
      {440, 150, 12},
      {180, 168, 13},
      {180, 216, 37},
      {200, 168, 14},
      {416, 228, 47},
      // On the outer lines or beyond them: given up.
      {176, 150, 0},
      {464, 150, 0},
      {300, 144, 0},
      {300, 240, 0},
      {175, 150, 0},
      {300, 250, 0},
      {300, 130, 0},
      {600, 300, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepPatternChooser(ButtonPress{0, 1, c.x, c.y}), c.result)
        << "press at (" << c.x << ", " << c.y << ")";
  }
  // The point lies in cell 30, but the second value, 1 in the presses above, is 0 here, so nothing
  // is chosen.
  EXPECT_EQ(StepPatternChooser(ButtonPress{1, 0, 300, 200}), std::nullopt);
}

// A mouse that notes, each time the pointer is shown, which pixels of the screen are lit.
struct WatchingMouse : Mouse {
  explicit WatchingMouse(const Screen& watched) : screen(watched) {}
  bool Reset() override { return true; }
  void ShowPointer() override {
    std::vector<int> lit;
    // The index is y * kScreenWidth + x, taken in rising order, so a list compares directly with
    // one from Outline.
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
      if (screen.Pixels()[static_cast<std::size_t>(i)] != 0) lit.push_back(i);
    }
    seen.push_back(lit);
  }
  void HidePointer() override {}
  ButtonPress QueryButton(int) override { return {}; }
  const Screen& screen;
  std::vector<std::vector<int>> seen;
};

// The pixels of the square outline from (x, y), 19 pixels a side, in screen order.
std::vector<int> Outline(int x, int y) {
  std::vector<int> pixels;
  for (int j = 0; j <= 18; ++j) {
    for (int i = 0; i <= 18; ++i) {
      if (i == 0 || i == 18 || j == 0 || j == 18) pixels.push_back((y + j) * kScreenWidth + x + i);
    }
  }
  return pixels;
}

TEST(ChooseFillPattern, TheSelectionBoxBlinksThreePixelsInsideItsCell) {
  TestRig rig;
  WatchingMouse mouse{rig.screen};
  // A second editor takes the rig's devices but the watching mouse. The chooser's grid is not
  // drawn first, so the box is the one thing lit and a dark pass gives an empty list.
  Services services{rig.screen, rig.keyboard, mouse, rig.clock, rig.speaker, *rig.disk};
  Editor editor{services};
  rig.Key(TestRig::Extended(77));
  rig.Key(TestRig::Extended(80));
  rig.Key("\r");
  int chosen = -1;
  ASSERT_TRUE(rig.Run([&] { chosen = ChooseFillPattern(editor); }));
  EXPECT_EQ(chosen, 14);
  // Each pass shows the box lit, then dark; the key read after it moves the next pass's box.
  const std::vector<std::vector<int>> expected = {Outline(179, 147), {}, Outline(203, 147), {},
                                                  Outline(203, 171), {}};
  EXPECT_EQ(mouse.seen, expected);
  // The near edges are 176 + 24 + 3 = 203 and 144 + 24 + 3 = 171; the far ones lie 18 further on,
  // 3 short of the next lines at 224 and 192.
  EXPECT_EQ(PatternSelectionBox(2, 2), (ScreenBox{203, 171, 221, 189}));
}

}  // namespace
}  // namespace sw::test
