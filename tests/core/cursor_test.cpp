/*
 * Drives the cursor, drawing and picking functions on a fresh editing rig and reads the result
 * back from screen pixels. Drawing is compared in the small view, and GridMatchesView then checks
 * that the enlarged grid agrees with it. Picks read keys and clicks queued before Run, so input
 * has to be queued first. Run is expected to be false where that input leaves the pick unfinished.
 */
#include <gtest/gtest.h>

#include "core/Cursor.h"
#include "tests/shell/EditingRig.h"

namespace sw::test {
namespace {

// The view pixel of the frame pixel (i, j).
int ViewAt(const EditingRig& rig, int i, int j) {
  // Frame pixels count from 1, so (1, 1) lies at screen pixel (303, 159).
  return rig.screen.Attribute(302 + i, 158 + j);
}

void DrawAt(EditingRig& rig, int i, int j) {
  rig.Ed().CursorX = i;
  rig.Ed().CursorY = j;
  DrawAtCursor(rig.Ed());
}

TEST(PlotAtCursor, TogglesTheDrawingColorAndNeverSetsColorZero) {
  struct Case {
    int color;
    int under;  // what the pixel held before
    int after;
  };
  // Only a pixel already in the drawing colour is cleared: 8 over 8 gives 0, while 8 over 3 gives
  // 8. Colour 0 leaves 0 whatever was there.
  const Case cases[] = {{8, 0, 8}, {8, 8, 0}, {8, 3, 8}, {0, 0, 0}, {0, 5, 0}, {15, 15, 0}};
  for (const Case& c : cases) {
    EditingRig rig;
    // The lookup turns the colour number into the hex digit DrawFrame reads, so 15 becomes F; the
    // zeros around it would show a stray write.
    rig.DrawFrame("000\n0" + std::string(1, "0123456789ABCDEF"[c.under]) + "0\n000");
    rig.Ed().CurrentColor = c.color;
    rig.Ed().CursorX = 2;
    rig.Ed().CursorY = 2;
    PlotAtCursor(rig.Ed());
    EXPECT_EQ(ViewAt(rig, 2, 2), c.after) << "colour " << c.color << " over " << c.under;
    // Clearing a pixel must not leave 0 behind as the drawing colour, or the next plot would use
    // it.
    EXPECT_EQ(rig.Ed().CurrentColor, c.color);
    EXPECT_EQ(rig.ViewRegion(3, 1), "000");
    EXPECT_TRUE(GridMatchesView(rig.Ed()));
  }
}

TEST(DrawAtCursor, DotModeClickedTwiceSetsThenClears) {
  EditingRig rig;
  rig.Ed().CurrentColor = 12;
  DrawAt(rig, 5, 4);
  EXPECT_EQ(ViewAt(rig, 5, 4), 12);
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
  DrawAt(rig, 5, 4);
  EXPECT_EQ(ViewAt(rig, 5, 4), 0);
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

// The first call only remembers an end and the second draws to it and forgets it. So (1, 2) starts
// a new line instead of joining (6, 1), and row 2 stays empty until (3, 2) is given.
TEST(DrawAtCursor, LineModeDrawsOneLineThenStartsAnew) {
  EditingRig rig;
  rig.Ed().DrawMode = 1;
  rig.Ed().CurrentColor = 9;
  DrawAt(rig, 1, 1);
  EXPECT_EQ(rig.ViewRegion(6, 2), "000000\n000000");
  DrawAt(rig, 6, 1);
  EXPECT_EQ(rig.ViewRegion(6, 2), "999999\n000000");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
  DrawAt(rig, 1, 2);
  EXPECT_EQ(rig.ViewRegion(6, 2), "999999\n000000");
  DrawAt(rig, 3, 2);
  EXPECT_EQ(rig.ViewRegion(6, 2), "999999\n999000");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

// Toggling would turn the two middle pixels off and give 9009; a line has to give 9999.
TEST(DrawAtCursor, LinesOverwriteInsteadOfToggling) {
  EditingRig rig;
  rig.DrawFrame("0990");
  rig.Ed().DrawMode = 1;
  rig.Ed().CurrentColor = 9;
  DrawAt(rig, 1, 1);
  DrawAt(rig, 4, 1);
  EXPECT_EQ(rig.ViewRegion(4, 1), "9999");
}

// Each call after the first draws from the previous point: (1, 1) to (4, 1) fills the top row,
// then (4, 1) to (4, 4) goes down the right side. The chain does not need a new start as single
// lines do.
TEST(DrawAtCursor, ContinuousLineJoinsEveryClickToTheLast) {
  EditingRig rig;
  rig.Ed().DrawMode = 2;
  rig.Ed().CurrentColor = 4;
  DrawAt(rig, 1, 1);
  EXPECT_EQ(rig.ViewRegion(4, 4), "0000\n0000\n0000\n0000");
  DrawAt(rig, 4, 1);
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
  DrawAt(rig, 4, 4);
  EXPECT_EQ(rig.ViewRegion(4, 4), "4444\n0004\n0004\n0004");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

// The end at (1, 3) is kept while a dot is drawn at (2, 1), so returning to line mode completes
// row 3 up to (5, 3).
TEST(DrawAtCursor, LineEndSurvivesDotsDrawnInBetween) {
  EditingRig rig;
  rig.Ed().CurrentColor = 7;
  rig.Ed().DrawMode = 1;
  DrawAt(rig, 1, 3);
  rig.Ed().DrawMode = 0;
  DrawAt(rig, 2, 1);
  rig.Ed().DrawMode = 1;
  DrawAt(rig, 5, 3);
  EXPECT_EQ(rig.ViewRegion(5, 3), "07000\n00000\n77777");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

TEST(DrawAtCursor, DotOrLineActionEndsTheChain) {
  // Both a dot and a pending line end placed at (1, 4) must break a chain begun at (1, 1).
  for (int interrupting : {0, 1}) {
    EditingRig rig;
    rig.Ed().CurrentColor = 6;
    rig.Ed().DrawMode = 2;
    DrawAt(rig, 1, 1);
    rig.Ed().DrawMode = interrupting;
    DrawAt(rig, 1, 4);
    rig.Ed().DrawMode = 2;
    DrawAt(rig, 4, 1);
    // No line from (1, 1): the chain starts again at (4, 1).
    EXPECT_EQ(rig.ViewRegion(4, 1), "0000") << "mode " << interrupting;
    // A second point after the restart draws again, which shows that (4, 1) was taken as the new
    // start.
    DrawAt(rig, 4, 2);
    EXPECT_EQ(ViewAt(rig, 4, 2), 6);
  }
}

// The chain is broken by a drawing call made in another mode, not by the value of DrawMode itself;
// here nothing is drawn while the mode is 0.
TEST(DrawAtCursor, ModeChangeAloneKeepsTheChain) {
  EditingRig rig;
  rig.Ed().CurrentColor = 6;
  rig.Ed().DrawMode = 2;
  DrawAt(rig, 1, 1);
  rig.Ed().DrawMode = 0;
  rig.Ed().DrawMode = 2;
  DrawAt(rig, 3, 1);
  EXPECT_EQ(rig.ViewRegion(3, 1), "666");
}

TEST(DrawAtCursor, LineFromAnEndOutsideAShrunkenFrameStaysInsideIt) {
  for (int mode : {1, 2}) {
    EditingRig rig;
    rig.Ed().CurrentColor = 3;
    rig.Ed().DrawMode = mode;
    // This end is valid when it is stored, but column 8 lies outside once the frame is 4 wide. The
    // line back to (1, 1) must then colour just columns 1 to 4.
    DrawAt(rig, 8, 1);
    rig.Ed().FrameWidth = 4;
    rig.Ed().FrameHeight = 2;
    DrawAt(rig, 1, 1);
    EXPECT_EQ(rig.ViewRegion(8, 3), "33330000\n00000000\n00000000") << "mode " << mode;
    EXPECT_TRUE(GridMatchesView(rig.Ed()));
  }
}

TEST(ResetDrawState, ForgetsTheLineEndAndTheChain) {
  EditingRig rig;
  rig.Ed().CurrentColor = 5;
  rig.Ed().DrawMode = 1;
  DrawAt(rig, 1, 1);
  // Without the reset, the next call would draw from (1, 1) to (3, 1); after it, that call merely
  // stores a first end.
  ResetDrawState(rig.Ed());
  DrawAt(rig, 3, 1);
  EXPECT_EQ(rig.ViewRegion(3, 1), "000");
  rig.Ed().DrawMode = 2;
  DrawAt(rig, 1, 2);
  ResetDrawState(rig.Ed());
  DrawAt(rig, 3, 2);
  EXPECT_EQ(rig.ViewRegion(3, 2), "000\n000");
}

TEST(DrawAtCursor, UnknownModeDrawsNothing) {
  EditingRig rig;
  rig.Ed().DrawMode = 3;
  DrawAt(rig, 2, 2);
  EXPECT_EQ(rig.ViewRegion(3, 3), "000\n000\n000");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

TEST(CursorBlink, ShowsTheBlockThenPutsTheCellBack) {
  EditingRig rig;
  rig.DrawFrame("00\n03");
  rig.Ed().CursorX = 2;
  rig.Ed().CursorY = 2;
  CursorOn(rig.Ed());
  // Cells are 6 pixels wide and high, so the second column starts at x = 1 + 6 = 7 and the second
  // row 6 pixels below the first.
  const int top = rig.Ed().EditGridTop + 7;
  EXPECT_EQ(ReadRegion(rig.screen, 7, top, 6, 6), "FFFFFF\nFFFFFF\nFFFFFF\nFFFFFF\nFFFFFF\nFFFFFF");
  // The blink has to end with the cell in its own colour 3, or the grid would no longer match the
  // view.
  CursorBlink(rig.Ed());
  EXPECT_EQ(ReadRegion(rig.screen, 7, top, 6, 6), "333333\n333333\n333333\n333333\n333333\n333333");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

TEST(SetCurrentColor, MovesTheMarkerWithXor) {
  EditingRig rig;
  // The marker for colour c stands at x = 369 + 17 * c, so this reads colour 8, the one the rig
  // starts with. The comparison with colour 0's place makes sure there is a marker to follow.
  const std::string marker = ReadRegion(rig.screen, 369 + 17 * 8, 148, 8, 8);
  const std::string empty = ReadRegion(rig.screen, 369, 148, 8, 8);
  ASSERT_NE(marker, empty);
  SetCurrentColor(rig.Ed(), 0);
  EXPECT_EQ(rig.Ed().CurrentColor, 0);
  EXPECT_EQ(ReadRegion(rig.screen, 369, 148, 8, 8), marker);
  EXPECT_EQ(ReadRegion(rig.screen, 369 + 17 * 8, 148, 8, 8), empty);
  SetCurrentColor(rig.Ed(), 15);
  // 369 + 17 * 15 = 624. The old place is checked as well, because a move that failed to erase
  // would leave two markers.
  EXPECT_EQ(ReadRegion(rig.screen, 624, 148, 8, 8), marker);
  EXPECT_EQ(ReadRegion(rig.screen, 369, 148, 8, 8), empty);
}

TEST(PickPoint, StepsThatWouldLeaveTheFrameAreNotTaken) {
  struct Case {
    int x, y, scanCode, wantX, wantY;
  };
  // Steps are refused whole, not shortened to the edge: five down from row 32 stays at 32, but
  // from 27 it reaches 32. Likewise five right from 43 reaches 48, and from 44 it does nothing.
  // Code 73 is no movement here.
  const Case cases[] = {
      {10, 32, 118, 10, 32}, {10, 32, 132, 10, 27}, {10, 3, 132, 10, 3}, {10, 27, 118, 10, 32},
      {1, 1, 72, 1, 1},      {1, 1, 75, 1, 1},      {48, 5, 77, 48, 5},  {5, 5, 115, 5, 5},
      {6, 5, 115, 1, 5},     {43, 5, 116, 48, 5},   {44, 5, 116, 44, 5}, {4, 4, 73, 4, 4},
  };
  for (const Case& c : cases) {
    EditingRig rig;
    rig.Ed().CursorX = c.x;
    rig.Ed().CursorY = c.y;
    rig.Key(TestRig::Extended(c.scanCode));
    rig.Key("\r");
    int result = -1;
    ASSERT_TRUE(rig.Run([&] { result = PickPoint(rig.Ed()); }));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(rig.Ed().CursorX, c.wantX)
        << "scan code " << c.scanCode << " from " << c.x << ", " << c.y;
    EXPECT_EQ(rig.Ed().CursorY, c.wantY)
        << "scan code " << c.scanCode << " from " << c.x << ", " << c.y;
    EXPECT_TRUE(GridMatchesView(rig.Ed()));
  }
}

TEST(PickPoint, ClickInTheFrameChoosesAndEscOrAClickAwayAborts) {
  EditingRig rig;
  rig.ClickCell(7, 9);
  int result = -1;
  ASSERT_TRUE(rig.Run([&] { result = PickPoint(rig.Ed()); }));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(rig.Ed().CursorX, 7);
  EXPECT_EQ(rig.Ed().CursorY, 9);

  // This click lies on the grid's top edge, not in a cell, so it aborts with 1 and the cursor
  // stays where the previous pick put it.
  rig.Click(100, rig.Ed().EditGridTop);
  ASSERT_TRUE(rig.Run([&] { result = PickPoint(rig.Ed()); }));
  EXPECT_EQ(result, 1);
  rig.Key("\x1b");
  ASSERT_TRUE(rig.Run([&] { result = PickPoint(rig.Ed()); }));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(rig.Ed().CursorX, 7);
  EXPECT_EQ(rig.Ed().CursorY, 9);
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

TEST(PickPoint, RightClickOnlyMovesTheCursor) {
  EditingRig rig;
  rig.ClickCell(12, 3, 1);
  // The other button moves the cursor without choosing, so the pick is still waiting when the
  // input runs out.
  EXPECT_FALSE(rig.Run([&] { PickPoint(rig.Ed()); }));
  EXPECT_EQ(rig.Ed().CursorX, 12);
  EXPECT_EQ(rig.Ed().CursorY, 3);
}

TEST(PickPoint, OutsideASmallFrameEnterIsRefusedUntilTheCursorIsBack) {
  EditingRig rig;
  rig.Ed().FrameWidth = 16;
  rig.Ed().FrameHeight = 16;
  // Column 20 is on the grid but beyond the 16 by 16 frame: the cursor goes there, yet neither the
  // click nor Enter is accepted as a choice.
  rig.ClickCell(20, 5);
  rig.Key("\r");
  EXPECT_FALSE(rig.Run([&] { PickPoint(rig.Ed()); }));
  EXPECT_EQ(rig.Ed().CursorX, 20);
  EXPECT_EQ(rig.Ed().CursorY, 5);

  // Four steps left lead from column 20 to 16, the last column inside the frame, where Enter
  // counts.
  for (int step = 0; step < 4; ++step)
    rig.Key(TestRig::Extended(75));
  rig.Key("\r");
  int result = -1;
  ASSERT_TRUE(rig.Run([&] { result = PickPoint(rig.Ed()); }));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(rig.Ed().CursorX, 16);
}

TEST(PickColor, KeysAndButtonsStopAtTheEndsAndAClickOnASwatchChooses) {
  EditingRig rig;
  SetCurrentColor(rig.Ed(), 15);
  // At 15 both the key and the up button are refused, so Enter returns 15 unchanged.
  rig.Key(">");
  rig.Click(590, 140);
  rig.Key("\r");
  int result = -2;
  ASSERT_TRUE(rig.Run([&] { result = PickColor(rig.Ed()); }));
  EXPECT_EQ(result, 15);

  // The key and the down button each take one off, from 15 to 13, before Esc returns -1.
  rig.Key("<");
  rig.Click(410, 140);
  rig.Key("\x1b");
  ASSERT_TRUE(rig.Run([&] { result = PickColor(rig.Ed()); }));
  EXPECT_EQ(result, -1);
  // Moved with the keys and buttons, the colour stays moved after the abort.
  EXPECT_EQ(rig.Ed().CurrentColor, 13);

  // x = 416 is inside the swatch of colour 3, and one click both selects it and ends the pick.
  rig.Click(364 + 17 * 3 + 1, 192);
  ASSERT_TRUE(rig.Run([&] { result = PickColor(rig.Ed()); }));
  EXPECT_EQ(result, 3);
  EXPECT_EQ(rig.Ed().CurrentColor, 3);

  // x = 364 is the white line left of the first swatch, so the click aborts and leaves colour 3 in
  // place.
  rig.Click(364, 170);
  ASSERT_TRUE(rig.Run([&] { result = PickColor(rig.Ed()); }));
  EXPECT_EQ(result, -1);
  EXPECT_EQ(rig.Ed().CurrentColor, 3);
}

// The pointer shows while the pick waits and is hidden again when it returns, also after a
// refused step of a colour button, so nothing the caller draws next lands under it.
TEST(PickColor, ShowsThePointerOnlyWhileItWaits) {
  struct Case {
    int from, x;
    const char* end;
    int result;
  };
  // The first two cases press a button that cannot move further (down at 0, up at 15); the others
  // take a real step, such as 8 to 7.
  for (const Case& c : {Case{0, 410, "\x1b", -1}, Case{15, 590, "\r", 15}, Case{8, 410, "\r", 7},
                        Case{8, 590, "\x1b", -1}}) {
    EditingRig rig;
    SetCurrentColor(rig.Ed(), c.from);
    rig.Click(c.x, 140);
    // With no ending key the pick is still waiting, so the pointer must be shown exactly once; a
    // second show without a hide would give 2.
    EXPECT_FALSE(rig.Run([&] { PickColor(rig.Ed()); })) << c.from << " at " << c.x;
    EXPECT_EQ(rig.mouse.shown, 1) << c.from << " at " << c.x;

    EditingRig again;
    SetCurrentColor(again.Ed(), c.from);
    again.Click(c.x, 140);
    again.Key(c.end);
    int result = -2;
    ASSERT_TRUE(again.Run([&] { result = PickColor(again.Ed()); })) << c.from << " at " << c.x;
    EXPECT_EQ(result, c.result) << c.from << " at " << c.x;
    EXPECT_EQ(again.mouse.shown, 0) << c.from << " at " << c.x;
  }
}

TEST(PickPoint, ShowsThePointerOnlyDuringItsWaits) {
  EditingRig rig;
  rig.Key(TestRig::Extended(77));
  EXPECT_FALSE(rig.Run([&] { PickPoint(rig.Ed()); }));
  // Unlike PickColor, this pick leaves the pointer hidden even when the input runs out before a
  // choice.
  EXPECT_EQ(rig.mouse.shown, 0);

  EditingRig again;
  again.ClickCell(4, 4);
  ASSERT_TRUE(again.Run([&] { PickPoint(again.Ed()); }));
  EXPECT_EQ(again.mouse.shown, 0);
  // The cell under the cursor shows its own colour again once the pick is over.
  EXPECT_TRUE(GridMatchesView(again.Ed()));
}

}  // namespace
}  // namespace sw::test
