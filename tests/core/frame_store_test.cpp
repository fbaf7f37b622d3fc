/*
 * Exercises the storage area: six pages of 48 slots, of which one page is on the screen while the
 * others wait in arrays. Page turns swap the picture with those arrays, PickFrame chooses a slot,
 * and GetFrame and PutFrame use it to move pixels between a slot and the active frame. A move
 * empties its source, and the enlarged grid must match the view afterwards. Input is queued before
 * Run, and a pick returns slot 0 when aborted.
 */
#include <gtest/gtest.h>

#include "core/Cursor.h"
#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "screen/TextReader.h"
#include "tests/shell/EditingRig.h"

namespace sw::test {
namespace {

// The size of an array holding one whole page. The page in view keeps an array of size 2 instead,
// since its pixels are on the screen.
constexpr int kPageSize = ImageArraySize(635, 147) + 1;

// The storage area's picture, for comparing whole pages.
std::string StorageArea(const EditingRig& rig) {
  // Covers x 1 to 635 and y 202 to 348, that is, the slots and the lines between them without the
  // outer border.
  return ReadRegion(rig.screen, 1, 202, 635, 147);
}

// One distinct mark per page, in the slot of the page's own number.
void MarkEveryPage(EditingRig& rig) {
  // Drawing goes to the page in view, so each turn must follow its mark. The sixth turn wraps,
  // leaving page 1 in view.
  for (int page = 1; page <= 6; ++page) {
    rig.DrawSlot(page, std::string(static_cast<std::size_t>(page), 'A'));
    NextPage(rig.Ed());
  }
}

TEST(FillSlotTable, SlotsRunByRowsOfTwelve) {
  EditingRig rig;
  struct Case {
    int slot, x, y;
  };
  // Slots are 53 pixels apart across and 37 down, from (3, 204). Slot 30 is the sixth in the third
  // row: x = 3 + 5 * 53 = 268, y = 204 + 2 * 37 = 278.
  for (const Case c : {Case{1, 3, 204}, Case{2, 56, 204}, Case{12, 586, 204}, Case{13, 3, 241},
                       Case{30, 268, 278}, Case{48, 586, 315}}) {
    EXPECT_EQ(rig.Ed().SlotTable[static_cast<std::size_t>(c.slot)][1], c.x) << "slot " << c.slot;
    EXPECT_EQ(rig.Ed().SlotTable[static_cast<std::size_t>(c.slot)][2], c.y) << "slot " << c.slot;
  }
}

TEST(TurnPage, WrapsBothWaysAndKeepsOnlyThePagesOutOfViewInArrays) {
  EditingRig rig;
  PreviousPage(rig.Ed());
  EXPECT_EQ(rig.Ed().CurrentPage, 6);
  EXPECT_TRUE(CellsShow(rig.screen, 16, 61, "│ Current Page = 6 "));
  for (int page = 1; page <= 6; ++page) {
    // Turning back from page 1 reaches 6, so page 6 gives up its array and page 1 gets a full one.
    EXPECT_EQ(rig.Ed().FramePage[static_cast<std::size_t>(page)].Size(), page == 6 ? 2 : kPageSize);
  }
  NextPage(rig.Ed());
  EXPECT_EQ(rig.Ed().CurrentPage, 1);
  EXPECT_TRUE(CellsShow(rig.screen, 16, 61, "│ Current Page = 1 "));
  NextPage(rig.Ed());
  EXPECT_EQ(rig.Ed().CurrentPage, 2);
  EXPECT_EQ(rig.Ed().FramePage[2].Size(), 2);
  EXPECT_EQ(rig.Ed().FramePage[1].Size(), kPageSize);
}

TEST(TurnPage, SixTurnsComeBackWithEverySlotUnchanged) {
  EditingRig rig;
  MarkEveryPage(rig);
  ASSERT_EQ(rig.Ed().CurrentPage, 1);
  const std::string page1 = StorageArea(rig);
  for (int page = 1; page <= 6; ++page) {
    // Page 3, for example, must read AAA0000, so a page restored under the wrong number would show
    // the wrong count of marks.
    EXPECT_EQ(rig.SlotRegion(page, 7, 1), std::string(static_cast<std::size_t>(page), 'A') +
                                              std::string(static_cast<std::size_t>(7 - page), '0'))
        << "page " << page;
    NextPage(rig.Ed());
  }
  EXPECT_EQ(StorageArea(rig), page1);
  // The same round trip backwards, in case storing and restoring work in one direction only.
  for (int step = 0; step < 6; ++step)
    PreviousPage(rig.Ed());
  EXPECT_EQ(StorageArea(rig), page1);
}

TEST(PickFrame, KeysMoveTheBoxWithoutWrapAndEnterChooses) {
  struct Case {
    std::vector<int> scanCodes;
    int slot;
  };
  // The box starts at slot 1. Right, right, down goes 1, 2, 3, 15; the fourth step down from 37 is
  // refused, and thirteen steps right stop at 12 instead of going on to 13.
  const Case cases[] = {{{}, 1},
                        {{72, 75}, 1},
                        {{77, 77, 80}, 15},
                        {{80, 80, 80, 80}, 37},
                        {std::vector<int>(13, 77), 12}};
  for (const Case& c : cases) {
    EditingRig rig;
    for (int code : c.scanCodes)
      rig.Key(TestRig::Extended(code));
    rig.Key("\r");
    int slot = -1;
    ASSERT_TRUE(rig.Run([&] { slot = PickFrame(rig.Ed(), 0); }));
    EXPECT_EQ(slot, c.slot);
  }
}

TEST(PickFrame, TheBlinkingBoxIsDrawnJustOutsideTheSlotAndLeftDark) {
  EditingRig rig;
  rig.Key(TestRig::Extended(77));
  const std::string before = StorageArea(rig);
  EXPECT_FALSE(rig.Run([&] { PickFrame(rig.Ed(), 0); }));
  // Each blink ends with the box drawn in attribute 0; it never touches the frame area.
  EXPECT_EQ(StorageArea(rig), before);
  rig.DrawSlot(2, "F");
  rig.Key("\x1b");
  ASSERT_TRUE(rig.Run([&] { PickFrame(rig.Ed(), 0); }));
  EXPECT_EQ(rig.SlotRegion(2, 2, 1), "F0");
}

TEST(PickFrame, ClicksChooseBySlotAndLinesBelongRightAndUp) {
  struct Case {
    int x, y, slot;
  };
  // A line between columns belongs to the slot on its right: x = 52 is slot 1 and 53 is slot 2. A
  // line between rows belongs to the slot above: y = 238 is slot 2 and 239 is slot 14. The last
  // four points lie above the storage area and clear of the button bar, and abort with 0.
  const Case cases[] = {{1, 202, 1},    {52, 237, 1}, {53, 220, 2}, {635, 348, 48}, {100, 238, 2},
                        {100, 239, 14}, {10, 201, 0}, {400, 50, 0}, {320, 103, 0},  {320, 112, 0}};
  for (const Case& c : cases) {
    EditingRig rig;
    rig.Click(c.x, c.y);
    int slot = -1;
    ASSERT_TRUE(rig.Run([&] { slot = PickFrame(rig.Ed(), 0); })) << c.x << ", " << c.y;
    EXPECT_EQ(slot, c.slot) << c.x << ", " << c.y;
  }
}

TEST(PickFrame, ClicksBesideTheStorageAreaAndOnOtherButtonsDoNothing) {
  // Three points lie on the outer border of the storage area, and two on the button bar away from
  // the page buttons. Esc is queued to end the pick.
  for (const auto& [x, y] : {std::pair{636, 300}, std::pair{0, 300}, std::pair{300, 349},
                             std::pair{350, 104}, std::pair{600, 111}}) {
    EditingRig rig;
    rig.Click(x, y);
    rig.Key("\x1b");
    int slot = -1;
    ASSERT_TRUE(rig.Run([&] { slot = PickFrame(rig.Ed(), 0); })) << x << ", " << y;
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(rig.Ed().CurrentPage, 1);
  }
}

TEST(PickFrame, PagesTurnWhilePickingAndTheChosenPageStaysInView) {
  EditingRig rig;
  // The pages go 2 by key, back to 1, then 2 and 3 by the buttons; one step down then moves from
  // slot 1 to 13.
  rig.Key(TestRig::Extended(81));
  rig.Click(500, 108);
  rig.Click(550, 108);
  rig.Click(599, 111);
  rig.Key(TestRig::Extended(80));
  rig.Key("\r");
  int slot = -1;
  ASSERT_TRUE(rig.Run([&] { slot = PickFrame(rig.Ed(), 0); }));
  EXPECT_EQ(slot, 13);
  EXPECT_EQ(rig.Ed().CurrentPage, 3);
  EXPECT_TRUE(CellsShow(rig.screen, 16, 61, "│ Current Page = 3 "));
}

TEST(PickFrame, PageButtonsTurnByTheirXRanges) {
  struct Case {
    int x, page;
  };
  // x 488 to 543 turns back, from page 1 to 6, and 544 to 599 turns forward, to 2. One pixel
  // outside either end, the page stays.
  for (const Case& c : {Case{487, 1}, Case{488, 6}, Case{543, 6}, Case{544, 2}, Case{599, 2},
                        Case{600, 1}, Case{293, 1}}) {
    EditingRig rig;
    rig.Click(c.x, 104);
    rig.Key("\x1b");
    int slot = -1;
    ASSERT_TRUE(rig.Run([&] { slot = PickFrame(rig.Ed(), 0); })) << c.x;
    EXPECT_EQ(slot, 0) << c.x;
    EXPECT_EQ(rig.Ed().CurrentPage, c.page) << c.x;
    EXPECT_EQ(rig.mouse.shown, 0) << c.x;
  }
}

TEST(PickFrame, LockedPageIgnoresPageKeysAndButtons) {
  EditingRig rig;
  rig.Key(TestRig::Extended(81));
  rig.Key(TestRig::Extended(73));
  rig.Click(500, 108);
  rig.Click(550, 108);
  rig.Key("\x1b");
  int slot = -1;
  // The second argument 1 locks the page; the picks above pass 0.
  ASSERT_TRUE(rig.Run([&] { slot = PickFrame(rig.Ed(), 1); }));
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(rig.Ed().CurrentPage, 1);
  // A size still at 2 shows that page 1 is held as the page in view.
  EXPECT_EQ(rig.Ed().FramePage[1].Size(), 2);
}

TEST(GetFrame, MovesTheSlotIntoTheActiveFrame) {
  EditingRig rig;
  rig.DrawFrame("777");
  rig.DrawSlot(14, "12\n34");
  rig.Ed().DrawMode = 1;
  rig.Ed().LinePending = 2;
  // x = 100 is in the second column and y = 250 in the second row, which makes slot 14.
  rig.Click(100, 250);
  ASSERT_TRUE(rig.Run([&] { GetFrame(rig.Ed()); }));
  EXPECT_EQ(rig.ViewRegion(3, 2), "120\n340");
  EXPECT_EQ(rig.SlotRegion(14, 3, 2), "000\n000");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
  // The pending line end belonged to the old picture; kept, it would make the next line start from
  // a point chosen on other pixels.
  EXPECT_NE(rig.Ed().LinePending, 2);
  EXPECT_TRUE(CellsShow(rig.screen, 3, 39, "Line Mode:"));
}

TEST(GetFrame, ShowsItsInstructionsAndAnAbortChangesNothing) {
  EditingRig rig;
  rig.DrawFrame("5");
  rig.DrawSlot(1, "6");
  // With no input the pick stays open, so the instructions are still on the screen to be read.
  EXPECT_FALSE(rig.Run([&] { GetFrame(rig.Ed()); }));
  EXPECT_TRUE(CellsShow(rig.screen, 3, 39, "Get Frame:  Select a frame from the"));
  EXPECT_TRUE(CellsShow(rig.screen, 5, 39, "storage area to be moved to the active"));
  EXPECT_TRUE(CellsShow(rig.screen, 7, 39, "frame."));

  EditingRig again;
  again.DrawFrame("5");
  again.Ed().DrawMode = 1;
  again.Ed().LinePending = 2;
  again.Key("\x1b");
  ASSERT_TRUE(again.Run([&] { GetFrame(again.Ed()); }));
  EXPECT_EQ(again.ViewRegion(1, 1), "5");
  // An abort must keep the pending line end, as the active frame has not changed, while the mode
  // text still returns to the prompt area.
  EXPECT_EQ(again.Ed().LinePending, 2);
  EXPECT_TRUE(CellsShow(again.screen, 3, 39, "Line Mode:"));
}

TEST(GetFrame, AnEmptySlotEmptiesTheActiveFrame) {
  EditingRig rig;
  rig.DrawFrame("45\n67");
  // Enter takes slot 1 at once. Its zeros are copied like other pixels, so the old frame does not
  // show through.
  rig.Key("\r");
  ASSERT_TRUE(rig.Run([&] { GetFrame(rig.Ed()); }));
  EXPECT_EQ(rig.ViewRegion(3, 3), "000\n000\n000");
  EXPECT_EQ(rig.SlotRegion(1, 3, 3), "000\n000\n000");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

TEST(GetFrame, SmallFrameTakesItsSizeButClearsTheWholeSlotArea) {
  EditingRig rig;
  rig.Ed().FrameWidth = 2;
  rig.Ed().FrameHeight = 2;
  rig.DrawSlot(1, "123\n456\n789");
  DrawRegion(rig.screen, 3 + 48, 204 + 32, "E");
  rig.Key("\r");
  ASSERT_TRUE(rig.Run([&] { GetFrame(rig.Ed()); }));
  // Just the 2 by 2 corner of the slot is taken: 12 and 45. The 3, the 6 and the bottom row are
  // dropped.
  EXPECT_EQ(rig.ViewRegion(3, 3), "120\n450\n000");
  std::string cleared;
  for (int row = 0; row < 33; ++row)
    cleared += (row > 0 ? "\n" : "") + std::string(49, '0');
  // The cleared area is 49 by 33, one more each way than a full frame, and so includes the E drawn
  // at its far corner (51, 236).
  EXPECT_EQ(ReadRegion(rig.screen, 3, 204, 49, 33), cleared);
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

TEST(PutFrame, MovesTheActiveFrameIntoTheSlotAndEmptiesTheViewAndGrid) {
  EditingRig rig;
  rig.DrawFrame("9A\nBC");
  rig.DrawSlot(3, "FFF\nFFF\nFFF");
  rig.Ed().DrawMode = 2;
  rig.Ed().ChainActive = 1;
  rig.Click(130, 210);
  ASSERT_TRUE(rig.Run([&] { PutFrame(rig.Ed()); }));
  // The slot is replaced, not merged: the Fs next to and below the 2 by 2 picture must be gone.
  EXPECT_EQ(rig.SlotRegion(3, 3, 3), "9A0\nBC0\n000");
  EXPECT_EQ(rig.ViewRegion(3, 2), "000\n000");
  // This is the top pixel row of the first two enlarged cells, read directly to show that the grid
  // was emptied too.
  EXPECT_EQ(ReadRegion(rig.screen, 1, 9, 12, 1), "000000000000");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
  EXPECT_EQ(rig.Ed().ChainActive, 0);
  EXPECT_TRUE(CellsShow(rig.screen, 3, 39, "Continous Line Mode:"));
}

TEST(PutFrame, ThenGetGivesBackTheSamePixels) {
  EditingRig rig;
  const std::string frame = "123456\n789ABC\nDEF012";
  rig.DrawFrame(frame);
  rig.Key(TestRig::Extended(81));
  rig.Key(TestRig::Extended(77));
  rig.Key("\r");
  ASSERT_TRUE(rig.Run([&] { PutFrame(rig.Ed()); }));
  EXPECT_TRUE(CellsShow(rig.screen, 3, 39, "Dot Mode:"));
  EXPECT_EQ(rig.Ed().CurrentPage, 2);
  // Turning to page 3 stores page 2 in its array, so the key 73 below has to bring it back before
  // slot 2 is picked. The frame thus survives a trip through the array.
  NextPage(rig.Ed());
  rig.Key(TestRig::Extended(73));
  rig.Key(TestRig::Extended(77));
  rig.Key("\r");
  ASSERT_TRUE(rig.Run([&] { GetFrame(rig.Ed()); }));
  EXPECT_EQ(rig.ViewRegion(6, 3), frame);
  EXPECT_EQ(rig.SlotRegion(2, 6, 3), "000000\n000000\n000000");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

TEST(RefreshEditGrid, DrawsOnlyTheCellsWhoseCornerDiffersFromTheView) {
  EditingRig rig;
  rig.DrawFrame("30");
  // The second cell's corner already shows 0, so its other pixels are left as they are; the first
  // cell's corner is wrong and the whole cell is drawn.
  DrawRegion(rig.screen, 8, 10, "5");
  DrawRegion(rig.screen, 1, 9, "0");
  RefreshEditGrid(rig.Ed());
  // The 5 survives as the eighth pixel of the second row. Comparing corners is enough only while
  // cells are filled evenly, so a change inside a cell goes unnoticed.
  EXPECT_EQ(ReadRegion(rig.screen, 1, 9, 12, 2), "333333000000\n333333050000");
}

}  // namespace
}  // namespace sw::test
