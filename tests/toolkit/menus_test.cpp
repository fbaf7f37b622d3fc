/*
 * Checks the eight menus in two ways: their layout data against a written table, and their
 * behaviour when RunMenu draws them and waits for a choice. The drawing test gives no input, so
 * the menu is still open when the idle limit ends Run and its cells can be read. The choice tests
 * mostly go through ExpectChoices, which builds a new rig for each case, queues keys and then a
 * click, and requires the right item, an empty queue, the old pixels and a hidden pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ModeMenu.h"
#include "files/DiskMenu.h"
#include "operations/BlockGraphicsMenu.h"
#include "operations/EraseClearMenu.h"
#include "operations/ImageMenu.h"
#include "operations/ManipulateFramesMenu.h"
#include "screen/TextReader.h"
#include "tests/support/TestSupport.h"
#include "toolkit/Menus.h"
#include "tools/ColorMenu.h"
#include "tools/ShapeMenu.h"

namespace sw::test {
namespace {

// Paints stripes three pixel rows high in all sixteen attributes, repeating after 48 rows. On this
// background a window that is not fully put back, or is put back a row off, changes the pixels.
void DrawStripes(Screen& screen) {
  for (int y = 0; y < kScreenHeight; ++y)
    screen.DrawLine(0, y, 639, y, (y / 3) % 16);
}

struct Expected {
  const MenuLayout& layout;
  int col, width, height;
  std::string title;
  int count;
  std::vector<std::string> items;
};

TEST(MenuLayouts, HoldTheEightMainMenus) {
  // In this table height is 7 plus 2 for each listed item: three items give 13, nine give 25.
  // Count is the listed items plus one for item 0, except in the Image menu, where eight listed
  // items and a count of 10 leave room for an item 9 without text.
  const Expected menus[] = {
      {DiskMenuCommands().Layout(),
       1,
       30,
       25,
       "    SAVE AND LOAD FRAMES    ",
       10,
       {" [1] Save Active Frame", " [2] Sequential Frame Save", " [3] Random Access Save",
        " [4] Show Save Calculations", " [5] Load Single Frame", " [6] Sequential Frame Load",
        " [7] Random Access Load", " [8] Create a .SET File", " [9] Turn Warnings ON/OFF"}},
      {ModeMenuCommands().Layout(),
       7,
       28,
       13,
       "     DRAW MODE SELECT     ",
       4,
       {" [1] Dot Drawing Mode", " [2] Line Drawing Mode", " [3] Continuous Line Mode"}},
      {ShapeMenuCommands().Layout(),
       14,
       28,
       25,
       "     SHAPES AND FILLS     ",
       10,
       {" [1] Make a Circle", " [2] Make a Rectangle", " [3] Make an Elipse",
        " [4] Solid Color Fill", " [5] User Pattern Fill", " [6] Load Fill Patterns",
        " [7] Save Fill Patterns", " [8] Create Fill Patterns", " [9] S. W. Pattern Fill"}},
      {ColorMenuCommands().Layout(),
       22,
       31,
       25,
       "      PALETTE AND COLOR      ",
       10,
       {" [1] Change a Palette Color", " [2] Save Current Palette", " [3] Load Saved Palette",
        " [4] Restore Default Palette", " [5] Use Spritewerk. Palette",
        " [6] Replace an Image Color", " [7] Inverse Current Image", " [8] Inverse Program Colors",
        " [9] Change Color 15"}},
      {EraseClearMenuCommands().Layout(),
       30,
       26,
       13,
       "     ERASE && CLEAR     ",
       4,
       {" [1] Erase Active Frame", " [2] Clear Active Page", " [3] Clear All Pages"}},
      {ImageMenuCommands().Layout(),
       38,
       30,
       23,
       "      MANIPULATE IMAGE      ",
       10,
       {" [1] Horizontal Flip", " [2] Vertical Flip (Invert)", " [3] Flop Image (Hor & Ver)",
        " [4] Move (Shift) Image", " [5] Rotate Image Right", " [6] Rotate Image Left",
        " [7] Replace an Image Color", " [8] Inverse Current Image"}},
      {ManipulateFramesMenuCommands().Layout(),
       46,
       23,
       17,
       "  MANIPULATE FRAMES  ",
       6,
       {" [1] Animate Frames", " [2] Duplicate Frame", " [3] Exchange Frames",
        " [4] Overlay Frames", " [5] Resize Frames"}},
      {BlockGraphicsMenuCommands().Layout(),
       54,
       27,
       15,
       " BLOCK GRAPHIC FUNCTIONS ",
       5,
       {" [1] Block Erase", " [2] Cut and Paste", " [3] Copy and Stamp",
        " [4] Add Text Characters"}},
  };
  for (const Expected& m : menus) {
    EXPECT_EQ(m.layout.col, m.col) << m.title;
    EXPECT_EQ(m.layout.width, m.width) << m.title;
    EXPECT_EQ(m.layout.height, m.height) << m.title;
    EXPECT_EQ(m.layout.title, m.title);
    // The frame takes one column on each side, so a width of 30 leaves 28 for the title; size()
    // counts cells because the titles are plain ASCII.
    EXPECT_EQ(static_cast<int>(m.title.size()), m.width - 2) << "the title fills the inside";
    EXPECT_EQ(m.layout.count, m.count) << m.title;
    EXPECT_EQ(m.layout.items, m.items) << m.title;
  }
}

TEST(RunMenu, ShowsTitleDashLineAndItemsInItsWindowUnderTheLabel) {
  for (const MenuLayout* layout :
       {&DiskMenuCommands().Layout(), &ModeMenuCommands().Layout(), &ShapeMenuCommands().Layout(),
        &ColorMenuCommands().Layout(), &EraseClearMenuCommands().Layout(),
        &ImageMenuCommands().Layout(), &ManipulateFramesMenuCommands().Layout(),
        &BlockGraphicsMenuCommands().Layout()}) {
    TestRig rig;
    // A colour other than 15 is set first, so text drawn in the caller's colour would put a 4 into
    // the region and fail the check below.
    rig.screen.SetTextColor(4);
    EXPECT_FALSE(rig.Run([&] { RunMenu(*rig.editor, *layout); }));
    const Screen& s = rig.screen;
    const int col = layout->col + 1;
    // Text cells count from 1 and are 8 pixels wide, so column c starts at x 8 * c - 8. The
    // newline is in the allowed set because ReadRegion puts one between rows.
    EXPECT_EQ(ReadRegion(s, 8 * layout->col - 8, 0, 8 * layout->width, 8 * layout->height)
                  .find_first_not_of("0F\n"),
              std::string::npos)
        << "every text of the menu is in attribute 15: " << layout->title;
    EXPECT_EQ(rig.editor->WindowCol, col);
    EXPECT_EQ(rig.editor->WindowRow, 2);
    EXPECT_TRUE(CellsShow(s, 1, layout->col, "╔")) << layout->title;
    EXPECT_TRUE(CellsShow(s, layout->height, layout->col + layout->width - 1, "╝"));
    EXPECT_TRUE(CellsShow(s, 2, col, layout->title)) << layout->title;
    EXPECT_TRUE(CellsShow(s, 3, col, std::string(layout->title.size(), '-'))) << layout->title;
    EXPECT_TRUE(CellsShow(s, 5, col, " [0] Exit This Menu")) << layout->title;
    // Items are two text rows apart: item 1 is on row 7 and item 9 on row 23, in line with item 0
    // on row 5.
    for (std::size_t k = 1; k <= layout->items.size(); ++k) {
      EXPECT_TRUE(CellsShow(s, 7 + 2 * static_cast<int>(k - 1), col, layout->items[k - 1]))
          << layout->items[k - 1];
    }
    EXPECT_EQ(rig.mouse.shown, 1) << "the pointer shows while the menu waits";
  }
  TestRig disk;
  EXPECT_FALSE(disk.Run([&] { RunMenu(*disk.editor, DiskMenuCommands().Layout()); }));
  EXPECT_TRUE(CellsShow(disk.screen, 2, 2, "    SAVE AND LOAD FRAMES    "))
      << "the Disk menu's inside begins one column right of its label";
}

// One case: the keys, an optional click after them, and the item RunMenu must return. A case with
// keys only still writes both -1 values, since item comes after them in the initialiser.
struct Choice {
  std::vector<std::string> keys;
  int clickX = -1;  // a click after the keys, when not -1
  int clickY = -1;
  int item;
};

void ExpectChoices(const MenuLayout& layout, const std::vector<Choice>& choices) {
  for (const Choice& c : choices) {
    TestRig rig;
    DrawStripes(rig.screen);
    const std::vector<uint8_t> before = rig.screen.Pixels();
    for (const std::string& key : c.keys)
      rig.Key(key);
    if (c.clickX >= 0) rig.Click(c.clickX, c.clickY);
    // Starting from -1 keeps an item that was never set from passing as item 0.
    int item = -1;
    ASSERT_TRUE(rig.Run([&] { item = RunMenu(*rig.editor, layout); }))
        << "click at (" << c.clickX << ", " << c.clickY << ")";
    EXPECT_EQ(item, c.item) << "click at (" << c.clickX << ", " << c.clickY << ")";
    // An empty queue shows that the last input made the choice; a menu that closed on an earlier
    // key would leave the rest behind.
    EXPECT_TRUE(rig.input.events.empty());
    EXPECT_TRUE(rig.screen.Pixels() == before) << "the window is closed";
    EXPECT_EQ(rig.mouse.shown, 0);
  }
}

// The Mode menu: inside from column 8 (x 56) to column 33 (x 263); item 0 from row 5 (y 32),
// each item owning 16 pixel rows, so item 3 ends at y 95.
TEST(MenuSelect, ModeMenuKeysAndClicks) {
  // Keys 4 and 9 lie past the last item and are ignored, so 3 decides. For clicks, y 66 gives (66
  // - 32) / 16 = 2, while those above, beside or below the items are not ignored but close the
  // menu with 0. The left edge x 56 counts as outside, the right edge x 263 as inside.
  ExpectChoices(ModeMenuCommands().Layout(), {
                                                 {{"4", "9", "3"}, -1, -1, 3},
                                                 {{"1"}, -1, -1, 1},
                                                 {{"0"}, -1, -1, 0},
                                                 {{"\x1b"}, -1, -1, 0},
                                                 {{"x", TestRig::Extended(72)}, 100, 75, 2},
                                                 {{}, 100, 66, 2},
                                                 {{}, 100, 10, 0},
                                                 {{}, 100, 20, 0},
                                                 {{}, 400, 300, 0},
                                                 {{}, 56, 50, 0},
                                                 {{}, 57, 50, 1},
                                                 {{}, 263, 50, 1},
                                                 {{}, 264, 50, 0},
                                                 {{}, 100, 32, 0},
                                                 {{}, 100, 33, 0},
                                                 {{}, 100, 95, 3},
                                                 {{}, 100, 96, 0},
                                             });
}

TEST(MenuSelect, ModeMenuIgnoresTheDigitFour) {
  TestRig rig;
  rig.Key("4");
  EXPECT_FALSE(rig.Run([&] { RunMenu(*rig.editor, ModeMenuCommands().Layout()); }));
  // Separates a key that was read and ignored from one that was never read.
  EXPECT_TRUE(rig.input.events.empty());
  EXPECT_TRUE(CellsShow(rig.screen, 2, 8, "     DRAW MODE SELECT     ")) << "the menu stays open";
}

// The Image menu's hidden item 9 owns the window's bottom frame row (text row 23, y 176-183) and
// the row below it; the inside runs from column 39 (x 304) to column 66 (x 527).
TEST(MenuSelect, ImageMenuHiddenItemNine) {
  // Item 9 begins at y 32 + 9 * 16 = 176 and ends at 191; y 170 gives 138 / 16 = 8, the item
  // above. Key 9 is accepted because it is below the count of 10, though the layout lists no text
  // for it.
  ExpectChoices(ImageMenuCommands().Layout(), {
                                                  {{"9"}, -1, -1, 9},
                                                  {{}, 400, 176, 9},
                                                  {{}, 400, 183, 9},
                                                  {{}, 400, 191, 9},
                                                  {{}, 400, 192, 0},
                                                  {{}, 305, 180, 9},
                                                  {{}, 304, 180, 0},
                                                  {{}, 400, 170, 8},
                                              });
}

}  // namespace
}  // namespace sw::test
