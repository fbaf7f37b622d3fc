/*
 * Runs the pattern fill tool on clicks and keys queued beforehand and compares the screen it
 * leaves with text maps, one hex digit a pixel. A test sets tiles and frame size first, then
 * queues input in the order the tool takes it: chooser cell, stop colour, start cell. Tiles come
 * from the user's 48 or from an eight-page library; cells 47 and 48 hold patterns in the first and
 * turn pages in the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/TextReader.h"
#include "tests/shell/EditingRig.h"
#include "tests/tools/TileMaps.h"
#include "tools/PatternFill.h"

namespace sw::test {
namespace {

// Tile pixel (0, 0) is 1, (1, 0) is 2 and (0, 1) is 3; the rest is 0. Tiles are aligned to the
// screen, and the frame's top-left pixel lies at (303, 159), so frame pixels (1, 1), (2, 1) and
// (1, 2), counted from 0, show those three, and again 8 pixels on.
constexpr const char* kMarkerTile =
    "12000000\n"
    "30000000\n"
    "00000000\n"
    "00000000\n"
    "00000000\n"
    "00000000\n"
    "00000000\n"
    "00000000";

void PickSwatch(EditingRig& rig, int color) {
  rig.Click(372 + 17 * color, 175);
}

// A left click in the middle of chooser cell n.
void ClickChooserCell(EditingRig& rig, int n) {
  // Cells are numbered from 1, twelve to a row and 24 pixels apart: for cell 17, 16 % 12 = 4 and
  // 16 / 12 = 1 give the point (284, 180).
  rig.Click(188 + 24 * ((n - 1) % 12), 156 + 24 * ((n - 1) / 12));
}

// The trailing blanks belong to the expected text, so remains of a longer prompt there count as a
// mismatch.
bool ShowsDrawMode(const EditingRig& rig) {
  return CellsShow(rig.screen, 3, 39, "Dot Mode:                               ");
}

void SetFrameSize(EditingRig& rig, int width, int height) {
  rig.Ed().FrameWidth = width;
  rig.Ed().FrameHeight = height;
}

// The screen around the actual-size view and the whole edit grid, with the frame's own view
// pixels and grid cells masked, so that a fill reaching past the frame shows as a difference.
std::string AroundFrame(const EditingRig& rig) {
  const Editor& e = *rig.editor;
  // Rows are parted by newlines, so 74 pixels take 75 characters and the frame's first pixel is at
  // 7 * 75 + 13 = 538. The masks follow the current frame size; two results are comparable as long
  // as it has not changed.
  std::string around = ReadRegion(rig.screen, 290, 152, 74, 48);
  for (int j = 0; j < e.FrameHeight; ++j) {
    for (int i = 0; i < e.FrameWidth; ++i)
      around[static_cast<std::size_t>((159 + j - 152) * 75 + (303 + i - 290))] = '.';
  }
  // A grid cell is 6 pixels square, the first starting at (1, 9), and a row here takes 291
  // characters. A 12 x 11 frame masks x 1 to 72 and y 9 to 74.
  std::string grid = ReadRegion(rig.screen, 0, 8, 290, 194);
  for (int y = 9; y <= 6 * e.FrameHeight + 8; ++y) {
    for (int x = 1; x <= 6 * e.FrameWidth; ++x)
      grid[static_cast<std::size_t>((y - 8) * 291 + x)] = '.';
  }
  return around + grid;
}

// Every user pattern is the marker tile but for the ones a test sets.
void SetUserPatterns(Editor& editor, const std::string& tile) {
  for (int n = 1; n <= 48; ++n)
    editor.UserPatterns[static_cast<std::size_t>(n)] = tile;
}

TEST(PatternFill, FillsFromTheChosenUserTileUpToTheStopColorWithinTheFrame) {
  // The start cell (i, j) counts from 1, so (20, 12) is the last pixel of a 20 x 12 frame.
  struct Case {
    const char* name;
    int width, height;
    const char* before;
    const char* tile;
    int stop, i, j;
    const char* after;
  };
  const char* zero =
      "00000000\n00000000\n00000000\n00000000\n00000000\n00000000\n00000000\n00000000";
  // 303 = 37 * 8 + 7 and 159 = 19 * 8 + 7, so the frame's first pixel shows the tile's last column
  // and row. In the zero-tile case colours 5, 7 and 9 are overwritten up to the wall, since a
  // colour other than the stop colour does not halt the fill.
  const Case cases[] = {
      {"no stop colour in the frame", 12, 11, "", kMarkerTile, 15, 5, 5,
       "000000000000\n"
       "012000000120\n"
       "030000000300\n"
       "000000000000\n"
       "000000000000\n"
       "000000000000\n"
       "000000000000\n"
       "000000000000\n"
       "000000000000\n"
       "012000000120\n"
       "030000000300"},
      {"a wall of the stop colour", 12, 4,
       "000000A00000\n"
       "000000A00000\n"
       "000000A00000\n"
       "000000A00000",
       kMarkerTile, 10, 1, 1,
       "000000A00000\n"
       "012000A00000\n"
       "030000A00000\n"
       "000000A00000"},
      {"a start pixel of the stop colour", 12, 4,
       "000000A00000\n"
       "000000A00000\n"
       "000000A00000\n"
       "000000A00000",
       kMarkerTile, 10, 7, 2,
       "000000A00000\n"
       "000000A00000\n"
       "000000A00000\n"
       "000000A00000"},
      {"an all-zero tile", 12, 3,
       "550000A05500\n"
       "005509A00055\n"
       "777777A77777",
       zero, 10, 3, 2,
       "000000A05500\n"
       "000000A00055\n"
       "000000A77777"},
      {"a 20 x 12 frame with no stop colour", 20, 12, "", kMarkerTile, 15, 20, 12,
       "00000000000000000000\n"
       "01200000012000000120\n"
       "03000000030000000300\n"
       "00000000000000000000\n"
       "00000000000000000000\n"
       "00000000000000000000\n"
       "00000000000000000000\n"
       "00000000000000000000\n"
       "00000000000000000000\n"
       "01200000012000000120\n"
       "03000000030000000300\n"
       "00000000000000000000"},
  };
  for (const Case& c : cases) {
    EditingRig rig;
    // The other slots hold solid colour 6, so a fill taken from the wrong slot gives 6s instead of
    // the marker.
    SetUserPatterns(rig.Ed(), SolidTile(6));
    rig.Ed().UserPatterns[17] = TileFromMap(c.tile);
    SetFrameSize(rig, c.width, c.height);
    rig.DrawFrame(c.before);
    // The frame holds colour 6 beside it, which a fill reaching out would cover.
    DrawRegion(rig.screen, 303 + c.width, 159, "66\n66");
    DrawRegion(rig.screen, 303, 159 + c.height, "66\n66");
    // Taken after the colour 6 blocks are drawn and the frame size is set, since both affect the
    // result.
    const std::string around = AroundFrame(rig);
    ClickChooserCell(rig, 17);
    PickSwatch(rig, c.stop);
    rig.ClickCell(c.i, c.j);
    ASSERT_TRUE(rig.Run([&] { PatternFill(rig.Ed(), false); })) << c.name;
    EXPECT_EQ(rig.ViewRegion(c.width, c.height), c.after) << c.name;
    EXPECT_EQ(AroundFrame(rig), around) << c.name;
    EXPECT_EQ(rig.Ed().CurrentColor, c.stop) << c.name;
    EXPECT_TRUE(GridMatchesView(rig.Ed())) << c.name;
    EXPECT_TRUE(ShowsDrawMode(rig)) << c.name;
    EXPECT_EQ(rig.mouse.shown, 0) << c.name;
  }
}

// For user tiles, cells 47 and 48 are ordinary patterns. The list also takes both sides of a row
// change, 12 and 13. Colours run from 1 to 15, so a tile never looks like the blank frame: cell 47
// gives 46 % 15 + 1 = 2.
TEST(PatternFill, EveryUserCellFillsWithItsOwnTileTheLastTwoToo) {
  for (int cell : {1, 12, 13, 37, 46, 47, 48}) {
    EditingRig rig;
    for (int n = 1; n <= 48; ++n)
      rig.Ed().UserPatterns[static_cast<std::size_t>(n)] = SolidTile((n - 1) % 15 + 1);
    SetFrameSize(rig, 3, 2);
    ClickChooserCell(rig, cell);
    PickSwatch(rig, 15);
    rig.ClickCell(2, 1);
    ASSERT_TRUE(rig.Run([&] { PatternFill(rig.Ed(), false); }));
    const std::string row(3, "0123456789ABCDEF"[(cell - 1) % 15 + 1]);
    EXPECT_EQ(rig.ViewRegion(3, 2), row + "\n" + row) << "cell " << cell;
  }
}

// Library page p is made of tiles of colour p, so the fill tells the page it came from.
void SetPagedLibrary(Editor& editor) {
  for (int page = 1; page <= 8; ++page) {
    for (int n = 1; n <= 48; ++n)
      editor.PatternLibrary[static_cast<std::size_t>(page)][static_cast<std::size_t>(n)] =
          SolidTile(page);
  }
}

TEST(PatternFill, LibraryCellsFortySevenAndFortyEightTurnThePagesRound) {
  struct Case {
    std::vector<int> turns;  // the cells chosen before the one that fills
    int page;
  };
  // Choosing starts on page 1: 48 goes back round to 8, so three of them end on 6, and eight turns
  // by 47 come back to 1.
  const Case cases[] = {{{}, 1},
                        {{48}, 8},
                        {{48, 47}, 1},
                        {{47}, 2},
                        {{47, 47, 47, 47, 47, 47, 47}, 8},
                        {{47, 47, 47, 47, 47, 47, 47, 47}, 1},
                        {{48, 48, 48}, 6}};
  for (const Case& c : cases) {
    EditingRig rig;
    SetPagedLibrary(rig.Ed());
    SetFrameSize(rig, 4, 2);
    for (int cell : c.turns)
      ClickChooserCell(rig, cell);
    // Cell 30 turns no page and so ends the choosing. The tiles of a page are alike, so another
    // plain cell would do as well.
    ClickChooserCell(rig, 30);
    PickSwatch(rig, 15);
    rig.ClickCell(1, 1);
    ASSERT_TRUE(rig.Run([&] { PatternFill(rig.Ed(), true); }));
    const std::string row(4, "0123456789ABCDEF"[c.page]);
    EXPECT_EQ(rig.ViewRegion(4, 2), row + "\n" + row) << c.turns.size() << " turns";
    EXPECT_TRUE(ShowsDrawMode(rig));
  }
}

// The first run turns to page 3 and gives up there. If the page outlived the run, the second would
// paint 3s instead of 1s.
TEST(PatternFill, TheLibraryStartsOnItsFirstPageEachTime) {
  EditingRig rig;
  SetPagedLibrary(rig.Ed());
  SetFrameSize(rig, 4, 2);
  ClickChooserCell(rig, 47);
  ClickChooserCell(rig, 47);
  rig.Key("\x1b");
  ASSERT_TRUE(rig.Run([&] { PatternFill(rig.Ed(), true); }));
  ClickChooserCell(rig, 2);
  PickSwatch(rig, 15);
  rig.ClickCell(1, 1);
  ASSERT_TRUE(rig.Run([&] { PatternFill(rig.Ed(), true); }));
  EXPECT_EQ(rig.ViewRegion(4, 2), "1111\n1111");
}

TEST(PatternFill, GivingUpInTheChooserLeavesTheScreenAsItWas) {
  struct Case {
    const char* name;
    bool key;
    int x, y;
  };
  // The outer lines, x = 176 and 176 + 12 * 24 = 464, y = 144 and 144 + 4 * 24 = 240, count as
  // outside the grid.
  const Case cases[] = {{"Esc", true, 0, 0},
                        {"a press outside the grid", false, 600, 300},
                        {"a press on the left outer line", false, 176, 150},
                        {"a press on the right outer line", false, 464, 150},
                        {"a press on the top outer line", false, 300, 144},
                        {"a press on the bottom outer line", false, 300, 240}};
  for (const Case& c : cases) {
    for (bool library : {false, true}) {
      EditingRig rig;
      SetUserPatterns(rig.Ed(), SolidTile(5));
      SetPagedLibrary(rig.Ed());
      rig.DrawFrame("0A0\n0A0");
      // The tool leaves the drawing mode on show when it gives up, so that text has to be there
      // before the snapshot, or the whole-screen comparison would fail on it alone.
      ShowDrawMode(rig.Ed());
      const std::vector<uint8_t> before = rig.screen.Pixels();
      if (c.key) {
        rig.Key("\x1b");
      } else {
        rig.Click(c.x, c.y);
      }
      ASSERT_TRUE(rig.Run([&] { PatternFill(rig.Ed(), library); })) << c.name;
      EXPECT_EQ(rig.screen.Pixels(), before) << c.name << (library ? " in the library" : "");
      EXPECT_EQ(rig.mouse.shown, 0) << c.name;
    }
  }
}

TEST(PatternFill, AnAbandonedPickDrawsNothingAndShowsTheDrawingMode) {
  // Esc comes at the stop colour or, with atPoint, after that colour is picked and the start cell
  // is awaited.
  for (bool atPoint : {false, true}) {
    EditingRig rig;
    SetUserPatterns(rig.Ed(), SolidTile(5));
    rig.DrawFrame("0A0\n0A0");
    const std::string before = rig.ViewRegion(48, 32);
    ClickChooserCell(rig, 3);
    if (atPoint) PickSwatch(rig, 10);
    rig.Key("\x1b");
    ASSERT_TRUE(rig.Run([&] { PatternFill(rig.Ed(), false); }));
    EXPECT_EQ(rig.ViewRegion(48, 32), before);
    EXPECT_TRUE(ShowsDrawMode(rig));
    EXPECT_EQ(rig.mouse.shown, 0);
  }
}

TEST(TurnLibraryPage, FortySevenIsTheNextPageAndFortyEightThePreviousRoundTheEight) {
  struct Case {
    int page, cell, turned;
  };
  const Case cases[] = {{1, 47, 2}, {7, 47, 8}, {8, 47, 1}, {1, 48, 8},
                        {2, 48, 1}, {8, 48, 7}, {3, 46, 3}, {5, 1, 5}};
  for (const Case& c : cases)
    EXPECT_EQ(TurnLibraryPage(c.page, c.cell), c.turned) << c.page << ", " << c.cell;
}

}  // namespace
}  // namespace sw::test
