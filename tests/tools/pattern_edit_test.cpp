/*
 * Checks the way between 32-byte pattern tiles and pixels in both directions, and the editing mode
 * built on it. DigitizePattern reads one 8 x 8 block into a tile, DigitizePatterns does so for the
 * slots and stores the results in UserPatterns, and the mode shows those patterns on the slot
 * board. The mode is run either whole, through CreateFillPatterns with a key waiting, or in steps,
 * where the value EnterPatternEdit returns must be handed to LeavePatternEdit. Each rig is fresh,
 * so no pattern or page carries over between tests.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/FrameStore.h"
#include "screen/TextReader.h"
#include "tests/shell/EditingRig.h"
#include "tests/tools/TileMaps.h"
#include "tools/DigitizePatterns.h"
#include "tools/PatternEditDispatch.h"
#include "tools/PatternEditMode.h"
#include "tools/PatternTiles.h"

namespace sw::test {
namespace {

// 48 tiles that all differ, with every attribute in every plane, so that a pattern read back into
// the wrong number or with a plane out of place shows.
void SetDistinctUserPatterns(Editor& editor, unsigned seed) {
  // The generator is seeded with a fixed number, so a failure comes back with the same tiles on
  // every run.
  std::mt19937 random(seed);
  for (int n = 1; n <= 48; ++n) {
    std::string tile(32, '\0');
    for (char& byte : tile)
      byte = static_cast<char>(random() & 0xFF);
    // Random bytes alone could repeat; the pattern's number in the first byte makes sure that no
    // two tiles are equal.
    tile[0] = static_cast<char>(n);
    editor.UserPatterns[static_cast<std::size_t>(n)] = tile;
  }
}

// The whole screen but the prompt area, whose texts the mode changes on its way.
std::string ScreenOutsidePrompt(const EditingRig& rig) {
  // The prompt area is overwritten with the same character in every copy, so two copies compare
  // equal whatever it showed.
  std::string pixels(rig.screen.Pixels().begin(), rig.screen.Pixels().end());
  for (int y = 16; y <= 103; ++y) {
    for (int x = 304; x <= 639; ++x)
      pixels[static_cast<std::size_t>(640 * y + x)] = '.';
  }
  return pixels;
}

// A slot's 49 x 33 block, as a hex map, has nothing but 0 outside its top-left 8 x 8.
bool EmptyBesideTopLeftBlock(const std::string& map) {
  // A map row takes 50 characters, 49 digits and a line break, so row 2, column 3 is at 103. The
  // block is one pixel wider and higher than a 48 x 32 picture, which also catches drawing just
  // past its edge.
  for (int row = 0; row < 33; ++row) {
    for (int column = 0; column < 49; ++column) {
      if ((row >= 8 || column >= 8) && map[static_cast<std::size_t>(50 * row + column)] != '0')
        return false;
    }
  }
  return true;
}

// In the first map row the left tile has attributes 0 to 7. Plane 0 is set for the odd ones,
// giving 0x55, plane 1 for 2, 3, 6 and 7, giving 0x33, plane 2 for 4 to 7, giving 0x0F, and plane
// 3 stays 0.
TEST(DigitizePattern, ReadsEachRowIntoItsFourPlaneBytes) {
  const char* maps[] = {
      "0123456789ABCDEF\n"
      "FEDCBA9876543210\n"
      "1111111188888888\n"
      "0000000000000000\n"
      "F0F0F0F0F0F0F0F0\n"
      "2222222244444444\n"
      "0000000F00000000\n"
      "8000000000000000",
  };
  for (const char* map : maps) {
    EditingRig rig;
    DrawRegion(rig.screen, 100, 60, map);
    // The left half of the map is one tile, the right half another.
    std::string left, right;
    // Map rows are 17 characters apart, 16 digits and the line break. The last row gets no break,
    // since TileFromMap asserts that it ends in row 7.
    for (int row = 0; row < 8; ++row) {
      left += std::string(map + 17 * row, 8) + (row < 7 ? "\n" : "");
      right += std::string(map + 17 * row + 8, 8) + (row < 7 ? "\n" : "");
    }
    EXPECT_EQ(DigitizePattern(rig.screen, 100, 60), TileFromMap(left));
    EXPECT_EQ(DigitizePattern(rig.screen, 108, 60), TileFromMap(right));
  }
}

TEST(DigitizePattern, GivesBackWhatDrawPatternTileDrew) {
  EditingRig rig;
  SetDistinctUserPatterns(rig.Ed(), 7);
  for (int n = 1; n <= 48; ++n) {
    const std::string& tile = rig.Ed().UserPatterns[static_cast<std::size_t>(n)];
    // All the tiles go to the same place with no clearing between them, so each must fully replace
    // the one before for the reading to match.
    DrawPatternTile(rig.screen, 200, 100, tile);
    EXPECT_EQ(DigitizePattern(rig.screen, 200, 100), tile) << "pattern " << n;
  }
}

TEST(DigitizePatterns, ReadsOnlyTheTopLeftEightByEightOfEachSlot) {
  EditingRig rig;
  // Slot 5 holds a whole 48 x 32 picture; slot 6 has pixels only just right of and below its
  // top-left 8 x 8 block; slot 7 only in that block's corners.
  std::string full;
  // The formula gives 1 to 15 and never 0, so the slot has no blank pixel. Each row starts three
  // attributes further on: row 0 begins 12345678 and row 1 begins 456789AB, so a row read from the
  // wrong height shows.
  for (int row = 0; row < 32; ++row) {
    for (int column = 0; column < 48; ++column)
      full += "0123456789ABCDEF"[(column + 3 * row) % 15 + 1];
    if (row < 31) full += "\n";
  }
  rig.DrawSlot(5, full);
  rig.DrawSlot(6,
               "00000000F\n"
               "000000000\n"
               "000000000\n"
               "000000000\n"
               "000000000\n"
               "000000000\n"
               "000000000\n"
               "000000000\n"
               "F0000000F");
  rig.DrawSlot(7,
               "C000000A\n"
               "00000000\n"
               "00000000\n"
               "00000000\n"
               "00000000\n"
               "00000000\n"
               "00000000\n"
               "30000005");
  DigitizePatterns(rig.Ed());
  std::string topLeft;
  // Rows of the full picture are 49 characters apart, 48 digits and a line break; the first 8
  // digits of each are the part that should be read.
  for (int row = 0; row < 8; ++row)
    topLeft += full.substr(static_cast<std::size_t>(49 * row), 8) + (row < 7 ? "\n" : "");
  EXPECT_EQ(rig.Ed().UserPatterns[5], TileFromMap(topLeft));
  EXPECT_EQ(rig.Ed().UserPatterns[6], SolidTile(0));
  EXPECT_EQ(rig.Ed().UserPatterns[7], TileFromMap("C000000A\n"
                                                  "00000000\n"
                                                  "00000000\n"
                                                  "00000000\n"
                                                  "00000000\n"
                                                  "00000000\n"
                                                  "00000000\n"
                                                  "30000005"));
  // Slots with nothing drawn in them still yield a full tile of zeros. Slots 4 and 8 lie next to
  // the drawn ones in number, and 1 and 48 are the ends of the range.
  for (int n : {1, 4, 8, 48})
    EXPECT_EQ(rig.Ed().UserPatterns[static_cast<std::size_t>(n)], SolidTile(0)) << n;
}

TEST(PatternEditMode, EscAtOnceGivesBackTheSamePatternsAndTheSameScreen) {
  struct Case {
    const char* name;
    int width, height;
    int cursorX, cursorY;
  };
  const Case cases[] = {{"48 x 32", 48, 32, 1, 1},
                        {"16 x 12, cursor outside the 8 x 8 frame", 16, 12, 14, 11},
                        {"1 x 1", 1, 1, 1, 1},
                        {"8 x 8", 8, 8, 8, 8}};
  for (const Case& c : cases) {
    EditingRig rig;
    Editor& e = rig.Ed();
    SetDistinctUserPatterns(e, 11);
    // This is a copy, so the comparison after the mode is with the patterns as they were before
    // it.
    const auto patterns = e.UserPatterns;
    e.FrameWidth = c.width;
    e.FrameHeight = c.height;
    e.CursorX = c.cursorX;
    e.CursorY = c.cursorY;
    // The size was set in the fields alone; drawing the lines and the status brings the screen
    // into line with it before the snapshot is taken.
    DrawFrameSizeLines(e);
    ShowPageStatus(e);
    rig.DrawSlot(1, "123\n456");
    rig.DrawSlot(30, "ABC\n0D0");
    // The view beyond the frame is blank, as every tool leaves it.
    rig.DrawFrame(c.width > 1 ? "9A\nBC" : "9");
    const std::string before = ScreenOutsidePrompt(rig);
    // The key must be waiting before the call, because CreateFillPatterns reads it while it runs.
    rig.Key("\x1b");
    ASSERT_TRUE(rig.Run([&] { CreateFillPatterns(e); })) << c.name;
    EXPECT_EQ(e.UserPatterns, patterns) << c.name;
    EXPECT_TRUE(ScreenOutsidePrompt(rig) == before) << c.name;
    EXPECT_EQ(e.FrameWidth, c.width) << c.name;
    EXPECT_EQ(e.FrameHeight, c.height) << c.name;
    EXPECT_EQ(e.CursorX, c.cursorX) << c.name;
    EXPECT_EQ(e.CursorY, c.cursorY) << c.name;
    EXPECT_EQ(e.CurrentPage, 1) << c.name;
    EXPECT_EQ(e.PatternEditActive, 0) << c.name;
    // The pixel comparison leaves out the prompt, so its text is checked here: row 3, column 39 is
    // the cell at x 304, y 16, the corner of the blanked area.
    EXPECT_TRUE(CellsShow(rig.screen, 3, 39, "Dot Mode:                               ")) << c.name;
    EXPECT_EQ(rig.mouse.shown, 0) << c.name;
  }
}

TEST(PatternEditMode, TheBoardShowsEveryPatternAtItsSlotsTopLeft) {
  EditingRig rig;
  Editor& e = rig.Ed();
  SetDistinctUserPatterns(e, 3);
  const PatternEditKeep keep = EnterPatternEdit(e);
  for (int n = 1; n <= 48; ++n) {
    // Entries 1 and 2 of a slot's table row are the x and y of its top-left pixel.
    const auto& corner = e.SlotTable[static_cast<std::size_t>(n)];
    EXPECT_EQ(DigitizePattern(rig.screen, corner[1], corner[2]),
              e.UserPatterns[static_cast<std::size_t>(n)])
        << "slot " << n;
    // The pattern fills just 8 x 8 of the slot, so whatever a slot showed before must be gone from
    // the rest of it.
    EXPECT_TRUE(EmptyBesideTopLeftBlock(rig.SlotRegion(n, 49, 33))) << "slot " << n;
  }
  EXPECT_EQ(e.FrameWidth, 8);
  EXPECT_EQ(e.FrameHeight, 8);
  EXPECT_EQ(e.PatternEditActive, 1);
  LeavePatternEdit(e, keep);
  EXPECT_EQ(e.PatternEditActive, 0);
}

TEST(PatternEditMode, PagesDoNotTurnWhileItLasts) {
  EditingRig rig;
  Editor& e = rig.Ed();
  SetDistinctUserPatterns(e, 5);
  const PatternEditKeep keep = EnterPatternEdit(e);
  const std::string board = rig.SlotRegion(1, 49, 33);
  NextPage(e);
  PreviousPage(e);
  // One page forward and one back would end on page 1 even if pages did turn, so a second step
  // back follows, and the page's store and the board are checked as well.
  PreviousPage(e);
  EXPECT_EQ(e.CurrentPage, 1);
  EXPECT_EQ(e.FramePage[1].Size(), 2);
  EXPECT_EQ(rig.SlotRegion(1, 49, 33), board);
  LeavePatternEdit(e, keep);
  // The same call turns the page once the mode is left, which shows that the mode was what held it
  // back.
  NextPage(e);
  EXPECT_EQ(e.CurrentPage, 2);
}

// A file dialog in the mode draws the main screen afresh, and with it the status box with the
// 8 x 8 size; leaving the mode prints the size it gives back.
TEST(PatternEditMode, LeavingPrintsTheFrameSizeItGivesBack) {
  EditingRig rig;
  Editor& e = rig.Ed();
  SetDistinctUserPatterns(e, 13);
  e.FrameWidth = 20;
  e.FrameHeight = 12;
  const PatternEditKeep keep = EnterPatternEdit(e);
  ShowPageStatus(e);
  // The 8 x 8 text has to be there first; otherwise the 20 x 12 found at the end could be left
  // over from before the mode.
  ASSERT_TRUE(CellsShow(rig.screen, 16, 38, "│ Frame Size = 8 x 8 "));
  LeavePatternEdit(e, keep);
  EXPECT_TRUE(CellsShow(rig.screen, 16, 38, "│ Frame Size = 20 x 12 "));
}

TEST(PatternEditMode, KeysTheModeIgnoresChangeNothing) {
  EditingRig rig;
  Editor& e = rig.Ed();
  SetDistinctUserPatterns(e, 9);
  const PatternEditKeep keep = EnterPatternEdit(e);
  // Every key is compared with this one image, so a small change made by an early key is still
  // seen after the later ones.
  const std::string before(rig.screen.Pixels().begin(), rig.screen.Pixels().end());
  for (const std::string& key :
       {std::string("D"), std::string("d"), std::string("x"), std::string("\r"), std::string(" "),
        TestRig::Extended(73), TestRig::Extended(81), TestRig::Extended(59)}) {
    ASSERT_TRUE(rig.Run([&] { DispatchPatternEditKey(e, key); }));
    EXPECT_EQ(std::string(rig.screen.Pixels().begin(), rig.screen.Pixels().end()), before);
    EXPECT_EQ(e.PatternEditActive, 1);
    EXPECT_EQ(e.CurrentPage, 1);
  }
  // Esc clears the flag within the dispatcher itself; the separate LeavePatternEdit call then
  // gives back what was kept on entering.
  DispatchPatternEditKey(e, "\x1b");
  EXPECT_EQ(e.PatternEditActive, 0);
  LeavePatternEdit(e, keep);
}

}  // namespace
}  // namespace sw::test
