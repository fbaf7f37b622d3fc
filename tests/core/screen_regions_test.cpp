/*
 * Pins the screen layout to exact pixels: storage slots, command bar fields, the enlarged edit
 * grid, the actual size view and the color swatches. Where a layout has both directions, number to
 * box and point back to number, the two are checked against each other at the edges, where an
 * error of one pixel would show. Box corners are inclusive on both sides.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "core/ScreenRegions.h"

namespace sw {

// Must stand in the namespace of ScreenBox itself, outside the unnamed one, for googletest to find
// it by argument-dependent lookup and print corners when a comparison fails.
void PrintTo(const ScreenBox& box, std::ostream* out) {
  *out << "(" << box.x1 << "," << box.y1 << ")-(" << box.x2 << "," << box.y2 << ")";
}

namespace {

// The selection rectangle of a pick blinks one pixel outside the slot's 48 x 32 frame area.
TEST(ScreenRegions, SlotCornersRunByRowsOfTwelve) {
  struct Case {
    int slot, x, y;
    ScreenBox selection;
  };
  // Columns are 53 pixels apart and rows 37: slot 12 starts at x 3 + 11 * 53 = 586, and slot 13
  // returns to x 3 at y 204 + 37 = 241. The selection begins one pixel left of and above the
  // slot's corner.
  for (const Case c :
       {Case{1, 3, 204, {2, 203, 51, 236}}, Case{12, 586, 204, {585, 203, 634, 236}},
        Case{13, 3, 241, {2, 240, 51, 273}}, Case{48, 586, 315, {585, 314, 634, 347}}}) {
    EXPECT_EQ(SlotX(c.slot), c.x) << "slot " << c.slot;
    EXPECT_EQ(SlotY(c.slot), c.y) << "slot " << c.slot;
    EXPECT_EQ(SlotBox(c.slot), (ScreenBox{c.x, c.y, c.x + 48, c.y + 32})) << "slot " << c.slot;
    EXPECT_EQ(SlotSelectionBox(c.slot), c.selection) << "slot " << c.slot;
  }
}

// A slot's cleared block, from its corner to its far corner, lies in that slot's cell.
TEST(ScreenRegions, SlotAtFindsEverySlotFromItsBlock) {
  for (int slot = 1; slot <= kSlotsPerPage; ++slot) {
    const ScreenBox box = SlotBox(slot);
    EXPECT_EQ(SlotAt(box.x1, box.y1), slot);
    EXPECT_EQ(SlotAt(box.x2, box.y2), slot);
    EXPECT_TRUE(kStorageArea.Contains(box.x1, box.y1)) << "slot " << slot;
    EXPECT_TRUE(kStorageArea.Contains(box.x2, box.y2)) << "slot " << slot;
  }
}

// A line between two cells belongs to the column on its right and to the row above it.
TEST(ScreenRegions, SlotAtGivesGridLinesToTheRightAndAbove) {
  // Column 1 ends at x 52 and row 1 at y 238, so one pixel further in either direction is already
  // slot 2 or slot 13.
  EXPECT_EQ(SlotAt(1, 202), 1);
  EXPECT_EQ(SlotAt(52, 238), 1);
  EXPECT_EQ(SlotAt(53, 238), 2);
  EXPECT_EQ(SlotAt(52, 239), 13);
  EXPECT_EQ(SlotAt(635, 348), 48);
}

TEST(ScreenRegions, CommandBarFieldsMeetAtTheSeparators) {
  struct Case {
    CommandBarField field;
    int left, right;
  };
  // Each right edge is one less than the next left edge, so the fields cover x 0 to 639 without a
  // gap or an overlap.
  for (const Case c :
       {Case{CommandBarField::Disk, 0, 51}, Case{CommandBarField::Mode, 52, 107},
        Case{CommandBarField::Shape, 108, 171}, Case{CommandBarField::Color, 172, 235},
        Case{CommandBarField::Erase, 236, 299}, Case{CommandBarField::Image, 300, 363},
        Case{CommandBarField::Frame, 364, 427}, Case{CommandBarField::Block, 428, 491},
        Case{CommandBarField::Quit, 492, 547}, Case{CommandBarField::Abort, 548, 639}}) {
    const int k = static_cast<int>(c.field);
    EXPECT_EQ(CommandBarFieldAt(c.left), c.field) << "x " << c.left;
    EXPECT_EQ(CommandBarFieldAt(c.right), c.field) << "x " << c.right;
    EXPECT_EQ(CommandBarFieldBox(c.field), (ScreenBox{c.left, 0, c.right, 8})) << "field " << k;
  }
  EXPECT_TRUE(kAbortCorner.Contains(549, 0));
  // The corner starts one pixel to the right of the Abort field, whose own left edge is 548.
  EXPECT_FALSE(kAbortCorner.Contains(548, 0));
  EXPECT_FALSE(kAbortCorner.Contains(600, 9));
}

TEST(ScreenRegions, GridCellsOfTheFirstAndLastFramePixel) {
  const int top = 8;
  // Cells take 6 pixels each way, starting one past the grid's top line: column 48 begins at 1 +
  // 47 * 6 = 283 and row 32 at 9 + 31 * 6 = 195.
  EXPECT_EQ(EditGridCell(1, 1, top), (ScreenBox{1, 9, 6, 14}));
  EXPECT_EQ(EditGridCell(48, 32, top), (ScreenBox{283, 195, 288, 200}));
  EXPECT_EQ(EditGridFrame(48, 32, top), EditGridCells(top));
  EXPECT_EQ(EditGridColumnAt(1), 1);
  EXPECT_EQ(EditGridColumnAt(6), 1);
  EXPECT_EQ(EditGridColumnAt(288), 48);
  EXPECT_EQ(EditGridRowAt(9, top), 1);
  EXPECT_EQ(EditGridRowAt(14, top), 1);
  EXPECT_EQ(EditGridRowAt(200, top), 32);
}

TEST(ScreenRegions, ViewPixelsOfTheLargestFrameFillTheView) {
  EXPECT_EQ(ViewPixelX(1), 303);
  EXPECT_EQ(ViewPixelY(1), 159);
  EXPECT_EQ(ActualSizeFrame(48, 32), kActualSizeView);
  // With inclusive corners, a frame of one pixel has equal corners.
  EXPECT_EQ(ActualSizeFrame(1, 1), (ScreenBox{303, 159, 303, 159}));
}

TEST(ScreenRegions, SwatchesOfTheFirstAndLastColor) {
  // Swatches are 16 pixels wide and 17 apart, so color 15 starts at 365 + 15 * 17 = 620.
  EXPECT_EQ(SwatchBox(0), (ScreenBox{365, 157, 380, 192}));
  EXPECT_EQ(SwatchBox(15), (ScreenBox{620, 157, 635, 192}));
  for (const int color : {0, 15}) {
    EXPECT_EQ(SwatchAt(SwatchBox(color).x1), color);
    EXPECT_EQ(SwatchAt(SwatchBox(color).x2), color);
  }
  EXPECT_EQ(kPaletteClick.x1, SwatchBox(0).x1);
  EXPECT_EQ(kPaletteClick.x2, SwatchBox(15).x2);
}

}  // namespace
}  // namespace sw
