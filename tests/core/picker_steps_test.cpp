/*
 * Feeds the frame, point and color pickers one input at a time and checks what each step returns.
 * An empty result means that the pick goes on; a value ends it, either with the choice or with the
 * picker's own number for giving up. Between steps the frame picker's position lives in a
 * PickFrameState, while the other two work on the editor's cursor and current color.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Cursor.h"
#include "core/FrameStore.h"
#include "tests/shell/EditingRig.h"
#include "toolkit/InputLoop.h"

namespace sw::test {
namespace {

ModalInput Press(int x, int y) {
  return LeftInput({0, 1, x, y});
}

TEST(StepPickFrame, ArrowsMoveTheBoxInsideTheTwelveByFourSlots) {
  EditingRig rig;
  PickFrameState pick = StartPickFrame(0);
  EXPECT_EQ(SelectedSlot(pick), 1);
  // Up and Left at slot 1 have nowhere to go, and the box does not wrap round to the far side.
  for (const int scan : {72, 75}) {
    EXPECT_EQ(StepPickFrame(rig.Ed(), pick, KeyInput(TestRig::Extended(scan))), std::nullopt);
  }
  EXPECT_EQ(SelectedSlot(pick), 1);
  // Fifteen steps right stop at column 12 and five steps down stop at row 4, which is slot 3 * 12
  // + 12 = 48.
  for (int k = 0; k < 15; ++k)
    StepPickFrame(rig.Ed(), pick, KeyInput(TestRig::Extended(77)));
  for (int k = 0; k < 5; ++k)
    StepPickFrame(rig.Ed(), pick, KeyInput(TestRig::Extended(80)));
  EXPECT_EQ(SelectedSlot(pick), 48);
  EXPECT_EQ(StepPickFrame(rig.Ed(), pick, KeyInput("\r")), 48);
  // Slots count from 1, which leaves 0 free to mean that the pick was given up.
  EXPECT_EQ(StepPickFrame(rig.Ed(), pick, KeyInput("\x1b")), 0);
}

TEST(StepPickFrame, PageKeysTurnUnlessThePageIsLocked) {
  for (const int lock : {0, 1}) {
    EditingRig rig;
    PickFrameState pick = StartPickFrame(lock);
    EXPECT_EQ(StepPickFrame(rig.Ed(), pick, KeyInput(TestRig::Extended(81))), std::nullopt);
    EXPECT_EQ(rig.Ed().CurrentPage, lock == 1 ? 1 : 2) << "lock " << lock;
    EXPECT_EQ(StepPickFrame(rig.Ed(), pick, KeyInput(TestRig::Extended(73))), std::nullopt);
    EXPECT_EQ(StepPickFrame(rig.Ed(), pick, KeyInput(TestRig::Extended(73))), std::nullopt);
    // Unlocked, two turns back from page 2 go to 1 and then wrap to 6. A locked pick ignores the
    // keys but still goes on.
    EXPECT_EQ(rig.Ed().CurrentPage, lock == 1 ? 1 : 6) << "lock " << lock;
  }
}

TEST(StepPickFrame, PressesChooseTheSlotGiveUpAboveOrChangeNothingBeside) {
  EditingRig rig;
  PickFrameState pick = StartPickFrame(0);
  struct Case {
    int x, y;
    std::optional<int> result;
  };
  // Slot 14 is the second cell of the second row, from x 54 and y 239; the line at x 53 counts
  // for the column to its right. Above the area (not on the button bar) gives up; beside it,
  // right of x 635, nothing happens.
  for (const Case c : {Case{60, 250, 14}, Case{53, 250, 14}, Case{300, 150, 0}, Case{100, 5, 0},
                       Case{637, 250, std::nullopt}, Case{320, 108, std::nullopt}}) {
    EXPECT_EQ(StepPickFrame(rig.Ed(), pick, Press(c.x, c.y)), c.result) << c.x << ", " << c.y;
  }
}

TEST(StepPickPoint, EnterChoosesInsideTheFrameOnlyAndEscAborts) {
  EditingRig rig;
  Editor& e = rig.Ed();
  e.FrameWidth = 16;
  e.FrameHeight = 16;
  // Column 20 lies outside the 16 wide frame, so Enter is refused, yet the arrows still move the
  // cursor out there. Column 16 itself counts as inside.
  e.CursorX = 20;
  e.CursorY = 5;
  EXPECT_EQ(StepPickPoint(e, KeyInput("\r")), std::nullopt);
  EXPECT_EQ(StepPickPoint(e, KeyInput(TestRig::Extended(75))), std::nullopt);
  EXPECT_EQ(e.CursorX, 19);
  e.CursorX = 16;
  EXPECT_EQ(StepPickPoint(e, KeyInput("\r")), 0);
  // Here 0 means chosen and 1 aborted, unlike the frame picker, where 0 gives up.
  EXPECT_EQ(StepPickPoint(e, KeyInput("\x1b")), 1);
  EXPECT_EQ(StepPickPoint(e, KeyInput("x")), std::nullopt);
}

TEST(StepPickPoint, PressesMoveTheCursorAndTheLeftOneChoosesOrAborts) {
  EditingRig rig;
  Editor& e = rig.Ed();
  // Cell (3, 2) spans x 13..18 and y 15..20 below the grid's top line at y 8.
  EXPECT_EQ(StepPickPoint(e, RightInput({0, 1, 14, 16})), std::nullopt);
  EXPECT_EQ(e.CursorX, 3);
  EXPECT_EQ(e.CursorY, 2);
  // A right press off the grid is ignored and the cursor stays; a left press there aborts.
  EXPECT_EQ(StepPickPoint(e, RightInput({0, 1, 400, 16})), std::nullopt);
  EXPECT_EQ(e.CursorX, 3);
  // Cells are 6 pixels wide and high, so column 4 spans x 19..24 and row 4 spans y 27..32.
  EXPECT_EQ(StepPickPoint(e, Press(20, 30)), 0);
  EXPECT_EQ(e.CursorX, 4);
  EXPECT_EQ(e.CursorY, 4);
  EXPECT_EQ(StepPickPoint(e, Press(400, 30)), 1);
}

TEST(StepPickColor, KeysAndButtonsStepWithoutPassingTheEndsEnterChooses) {
  EditingRig rig;
  Editor& e = rig.Ed();
  e.CurrentColor = 15;
  EXPECT_EQ(StepPickColor(e, KeyInput(">")), std::nullopt);
  EXPECT_EQ(e.CurrentColor, 15);
  EXPECT_EQ(StepPickColor(e, KeyInput(",")), std::nullopt);
  EXPECT_EQ(e.CurrentColor, 14);
  // "[<]" at (400,136), 23 x 11.
  EXPECT_EQ(StepPickColor(e, Press(410, 140)), std::nullopt);
  EXPECT_EQ(e.CurrentColor, 13);
  EXPECT_EQ(StepPickColor(e, KeyInput("\r")), 13);
  // Color 0 is a valid choice, so aborting needs -1.
  EXPECT_EQ(StepPickColor(e, KeyInput("\x1b")), -1);
}

TEST(StepPickColor, APressOnASwatchChoosesItAndOneElsewhereAborts) {
  EditingRig rig;
  Editor& e = rig.Ed();
  // Swatch c fills x 365 + 17c to 380 + 17c.
  EXPECT_EQ(StepPickColor(e, Press(365 + 17 * 5, 170)), 5);
  EXPECT_EQ(e.CurrentColor, 5);
  EXPECT_EQ(StepPickColor(e, Press(100, 100)), -1);
  EXPECT_EQ(e.CurrentColor, 5);
}

}  // namespace
}  // namespace sw::test
