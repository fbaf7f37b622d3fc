/*
 * Tests the operations that change the active frame in place: flips, turns, shifts, colour
 * replacement and inversion. A test sets the frame size, draws a hex map into the view, queues
 * keys or clicks and runs the operation, then reads the view back as a map. The view's top left
 * pixel is (303, 159), and the edit grid shows the same picture in cells of 6 x 6 pixels, so
 * GridMatchesView is checked after most operations to prove that both were updated. Areas outside
 * the frame are compared as well, since these operations must stay within it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/MainScreen.h"
#include "operations/ImageOperations.h"
#include "screen/TextReader.h"
#include "shell/Initialise.h"
#include "tests/shell/EditingRig.h"

namespace sw::test {
namespace {

const std::string kUp = TestRig::Extended(72);
const std::string kDown = TestRig::Extended(80);
const std::string kLeft = TestRig::Extended(75);
const std::string kRight = TestRig::Extended(77);

// Swatches lie 17 pixels apart, so colour 12 is clicked at x = 372 + 204 = 576.
void PickSwatch(EditingRig& rig, int color) {
  rig.Click(372 + 17 * color, 175);
}

bool ShowsDrawMode(const EditingRig& rig) {
  return CellsShow(rig.screen, 3, 39, "Dot Mode:                               ");
}

// A frame of the given size holding the map, on an otherwise blank view.
void SetFrame(EditingRig& rig, int width, int height, std::string_view map) {
  rig.Ed().FrameWidth = width;
  rig.Ed().FrameHeight = height;
  rig.DrawFrame(map);
}

std::string Blank(int width, int height) {
  return ReadRegion(Screen{}, 0, 0, width, height);
}

// The edit grid outside the frame's cells, which no operation here may touch.
std::string GridOutsideFrame(const EditingRig& rig) {
  const Editor& e = *rig.editor;
  std::string grid = ReadRegion(rig.screen, 0, 8, 290, 194);
  for (int y = 9; y <= 6 * e.FrameHeight + 8; ++y) {
    for (int x = 1; x <= 6 * e.FrameWidth; ++x)
      grid[static_cast<std::size_t>((y - 8) * 291 + x)] = '.';
  }
  return grid;
}

// A 48 x 32 picture in which the colour of each pixel tells where it came from.
int Pattern(int x, int y) {
  return (x * 7 + y * 3 + x * y) % 16;
}
void DrawPattern(EditingRig& rig) {
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 48; ++x)
      rig.screen.SetPixel(303 + x, 159 + y, Pattern(x, y));
  }
  // The pixels were set straight into the view, so the grid has to be redrawn before it can match.
  RefreshEditGrid(rig.Ed());
}

TEST(HorizontalFlip, MirrorsColumnsAndKeepsAnOddWidthsMiddle) {
  struct Case {
    int width;
    const char* before;
    const char* after;
  };
  // Column x changes places with column width - 1 - x. At width 5 column 2 is its own partner and
  // stays; at width 1 nothing moves.
  const Case cases[] = {{5, "12345\n6789A", "54321\nA9876"},
                        {4, "1200\n0034", "0021\n4300"},
                        {1, "7\n8", "7\n8"},
                        {3, "C0D\n0E0", "D0C\n0E0"}};
  for (const Case& c : cases) {
    EditingRig rig;
    SetFrame(rig, c.width, 2, c.before);
    ASSERT_TRUE(rig.Run([&] { HorizontalFlip(rig.Ed()); }));
    EXPECT_EQ(rig.ViewRegion(c.width, 2), c.after) << c.before;
    // The rest of the 48 x 32 view, to the right of the frame, must still be blank: a flip across
    // the full view would put the picture there.
    EXPECT_EQ(ReadRegion(rig.screen, 303 + c.width, 159, 48 - c.width, 32),
              Blank(48 - c.width, 32));
    EXPECT_TRUE(GridMatchesView(rig.Ed()));
    EXPECT_TRUE(ShowsDrawMode(rig));
  }
}

TEST(VerticalFlip, MirrorsRowsAndKeepsAnOddHeightsMiddle) {
  struct Case {
    int height;
    const char* before;
    const char* after;
  };
  // Row y changes places with row height - 1 - y, so at height 3 row 1 stays, and at height 4 rows
  // 1 and 2 swap.
  const Case cases[] = {
      {3, "12\n34\n56", "56\n34\n12"}, {4, "10\n20\n00\n03", "03\n00\n20\n10"}, {1, "9A", "9A"}};
  for (const Case& c : cases) {
    EditingRig rig;
    SetFrame(rig, 2, c.height, c.before);
    ASSERT_TRUE(rig.Run([&] { VerticalFlip(rig.Ed()); }));
    EXPECT_EQ(rig.ViewRegion(2, c.height), c.after);
    EXPECT_TRUE(GridMatchesView(rig.Ed()));
    EXPECT_TRUE(ShowsDrawMode(rig));
  }
}

TEST(FlopImage, TurnsTheFrameHalfWayRound) {
  EditingRig rig;
  SetFrame(rig, 4, 3, "1230\n0040\n5006");
  ASSERT_TRUE(rig.Run([&] { FlopImage(rig.Ed()); }));
  // Pixel (x, y) goes to (3 - x, 2 - y): the 5 at the lower left ends at the upper right.
  EXPECT_EQ(rig.ViewRegion(4, 3), "6005\n0400\n0321");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

TEST(FlopImage, EqualsTwoQuarterTurnsOfASquareFrame) {
  // A square map loses nothing to cropping, so two quarter turns can equal the half turn. In a 3 x
  // 2 frame the first turn would already drop the third column.
  const char* map = "123\n405\n06F";
  EditingRig flopped;
  SetFrame(flopped, 3, 3, map);
  ASSERT_TRUE(flopped.Run([&] { FlopImage(flopped.Ed()); }));
  EditingRig turned;
  SetFrame(turned, 3, 3, map);
  turned.Type("YY");
  ASSERT_TRUE(turned.Run([&] {
    RotateImage(turned.Ed(), RotateDirection::Right);
    RotateImage(turned.Ed(), RotateDirection::Right);
  }));
  EXPECT_EQ(flopped.ViewRegion(3, 3), "F60\n504\n321");
  EXPECT_EQ(turned.ViewRegion(3, 3), flopped.ViewRegion(3, 3));
}

TEST(RotateImage, TurnsTheTopLeftSquareAndBlanksTheRest) {
  struct Case {
    int width, height;
    RotateDirection direction;
    const char* before;
    const char* after;
  };
  // The square's side is the shorter of width and height. For 3 x 2 that is 2: the square 12 over
  // 45 turned right is 41 over 52, and the third column, which held 3 and 6, becomes 0.
  const Case cases[] = {
      {3, 2, RotateDirection::Right, "123\n456", "410\n520"},
      {3, 2, RotateDirection::Left, "123\n456", "250\n140"},
      {2, 3, RotateDirection::Right, "12\n34\n56", "31\n42\n00"},
      {3, 3, RotateDirection::Right, "123\n456\n789", "741\n852\n963"},
      {3, 3, RotateDirection::Left, "123\n456\n789", "369\n258\n147"},
      {1, 1, RotateDirection::Left, "5", "5"},
  };
  for (const Case& c : cases) {
    EditingRig rig;
    SetFrame(rig, c.width, c.height, c.before);
    const std::string outside = GridOutsideFrame(rig);
    rig.Key("Y");
    ASSERT_TRUE(rig.Run([&] { RotateImage(rig.Ed(), c.direction); }));
    EXPECT_EQ(rig.ViewRegion(c.width, c.height), c.after) << c.before;
    EXPECT_EQ(GridOutsideFrame(rig), outside);
    EXPECT_TRUE(GridMatchesView(rig.Ed()));
    EXPECT_TRUE(ShowsDrawMode(rig));
    // A turn leaves the frame size as it was, even when part of the frame is blanked.
    EXPECT_EQ(rig.Ed().FrameWidth, c.width);
    EXPECT_EQ(rig.Ed().FrameHeight, c.height);
  }
}

// A pixel left in the view beside a small frame must not be carried into the edit grid by the
// working copy, where nothing would clear it.
TEST(RotateImage, LeavesNothingInTheGridBesideASmallFrame) {
  EditingRig rig;
  SetFrame(rig, 3, 2, "123\n456");
  // This is offset (27, 21) in the view, well outside the 3 x 2 frame. SetPixel changes the screen
  // alone, so the grid snapshot taken next has no trace of it.
  rig.screen.SetPixel(330, 180, 9);
  const std::string outside = GridOutsideFrame(rig);
  rig.Key("Y");
  ASSERT_TRUE(rig.Run([&] { RotateImage(rig.Ed(), RotateDirection::Right); }));
  EXPECT_EQ(GridOutsideFrame(rig), outside);
  EXPECT_EQ(rig.ViewRegion(3, 2), "410\n520");
}

TEST(RotateImage, A48By32FrameTurnsItsLeftSquareRight) {
  EditingRig rig;
  DrawPattern(rig);
  rig.Key("Y");
  ASSERT_TRUE(rig.Run([&] { RotateImage(rig.Ed(), RotateDirection::Right); }));
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 48; ++x) {
      // After a right turn the pixel at (x, y) comes from (y, 31 - x): the top left corner takes
      // the old lower left one, (0, 31). Columns 32 to 47 lie outside the square and are blanked.
      const int expected = x < 32 ? Pattern(y, 31 - x) : 0;
      ASSERT_EQ(rig.screen.Attribute(303 + x, 159 + y), expected) << x << ", " << y;
    }
  }
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

TEST(RotateImage, FourLeftTurnsReturnTheLeftSquare) {
  EditingRig rig;
  DrawPattern(rig);
  // One Y is queued for each of the four turns.
  rig.Type("YYYY");
  ASSERT_TRUE(rig.Run([&] {
    for (int turn = 0; turn < 4; ++turn)
      RotateImage(rig.Ed(), RotateDirection::Left);
  }));
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 48; ++x) {
      // The first turn already blanks columns 32 to 47, so the later turns cannot bring them back.
      const int expected = x < 32 ? Pattern(x, y) : 0;
      ASSERT_EQ(rig.screen.Attribute(303 + x, 159 + y), expected) << x << ", " << y;
    }
  }
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

TEST(RotateImage, NoOrAbortAtTheWarningChangesNothing) {
  for (const char* answer : {"N", "a"}) {
    EditingRig rig;
    DrawPattern(rig);
    // The whole screen is kept, not just the view, so the warning window must also put back
    // whatever it covered.
    const std::vector<uint8_t> before = rig.screen.Pixels();
    rig.Key(answer);
    ASSERT_TRUE(rig.Run([&] { RotateImage(rig.Ed(), RotateDirection::Right); }));
    // The drawing mode is shown again over an empty prompt area, which was empty before too.
    ClearPromptArea(rig.Ed());
    EXPECT_EQ(rig.screen.Pixels(), before) << answer;
  }
}

TEST(RotateImage, TheWarningWindowAsksFirst) {
  EditingRig rig;
  DrawPattern(rig);
  // With no key queued, Run comes back false while the question is still open, which leaves the
  // window on the screen to be read.
  EXPECT_FALSE(rig.Run([&] { RotateImage(rig.Ed(), RotateDirection::Left); }));
  EXPECT_TRUE(CellsShow(rig.screen, 17, 26, "         * WARNING *          "));
  EXPECT_TRUE(CellsShow(rig.screen, 30, 26, " will be cropped to 32 x 32.  "));
  EXPECT_TRUE(CellsShow(rig.screen, 32, 26, "    Proceed with Rotation?    "));
  EXPECT_TRUE(CellsShow(rig.screen, 34, 31, "[Y]es"));
}

struct MoveRig : EditingRig {
  // The arrow panel is drawn from the direction buttons built at start-up.
  MoveRig() {
    BuildDirectionButtons(Ed());
    DrawMainScreen(Ed());
  }
};

TEST(MoveImage, ShiftsLoseTheStripPushedOutAndBlankTheOneLeft) {
  struct Case {
    std::string key;
    const char* after;
  };
  // The lost strip does not come round on the other side: moving up drops 123 and leaves 000 at
  // the bottom.
  const Case cases[] = {{kUp, "456\n780\n000"},
                        {kDown, "000\n123\n456"},
                        {kLeft, "230\n560\n800"},
                        {kRight, "012\n045\n078"}};
  for (const Case& c : cases) {
    MoveRig rig;
    SetFrame(rig, 3, 3, "123\n456\n780");
    rig.Key(c.key);
    rig.Key("\r");
    ASSERT_TRUE(rig.Run([&] { MoveImage(rig.Ed()); }));
    EXPECT_EQ(rig.ViewRegion(3, 3), c.after) << "scan code " << int(c.key[1]);
    EXPECT_EQ(ReadRegion(rig.screen, 306, 159, 45, 33), Blank(45, 33));
    EXPECT_TRUE(GridMatchesView(rig.Ed()));
    EXPECT_TRUE(ShowsDrawMode(rig));
    // The count is 1 while the move waits for input and must be back at 0 once it has ended.
    EXPECT_EQ(rig.mouse.shown, 0);
  }
}

// The panel's corner is the prompt cell (39, 3): px 312, py 24.
TEST(StepMoveImage, ThePanelsButtonsShiftItsMiddleDoesNothingAndOutsideEnds) {
  MoveRig rig;
  SetFrame(rig, 3, 3, "123\n456\n780");
  struct Case {
    ModalInput input;
    bool ends;
    const char* after;
  };
  const Case cases[] = {
      {LeftInput({0, 1, 350, 60}), false, "456\n780\n000"},  // the up button
      {LeftInput({0, 1, 350, 82}), false, "456\n780\n000"},  // between the buttons
      {LeftInput({0, 1, 385, 82}), false, "045\n078\n000"},  // the right button
      {KeyInput(kDown), false, "000\n045\n078"},
      {KeyInput("x"), false, "000\n045\n078"},
      {LeftInput({0, 1, 300, 60}), true, "000\n045\n078"},  // left of the panel
      {LeftInput({0, 1, 600, 4}), true, "000\n045\n078"},   // "[Esc] Abort"
      {KeyInput("\r"), true, "000\n045\n078"},
      {KeyInput("\x1b"), true, "000\n045\n078"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepMoveImage(rig.Ed(), c.input).has_value(), c.ends)
        << c.input.key << c.input.press.x << ", " << c.input.press.y;
    EXPECT_EQ(rig.ViewRegion(3, 3), c.after) << c.input.press.x << ", " << c.input.press.y;
  }
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

TEST(MoveImage, RightThenLeftBringsBackABlankColumn) {
  MoveRig rig;
  SetFrame(rig, 4, 2, "1239\n4569");
  rig.Key(kRight);
  rig.Key(kLeft);
  rig.Key("\x1b");
  ASSERT_TRUE(rig.Run([&] { MoveImage(rig.Ed()); }));
  // The shift right pushes out the column of 9s and the shift left moves the rest back, so 1239
  // becomes 0123 and then 1230.
  EXPECT_EQ(rig.ViewRegion(5, 2), "12300\n45600");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

TEST(MoveImage, AShiftAcrossAOnePixelFrameLeavesItBlank) {
  MoveRig rig;
  SetFrame(rig, 1, 3, "7\n8\n9");
  // Down leaves 0, 7, 8. The step left then has no second column to take pixels from, so the whole
  // frame goes blank.
  rig.Key(kDown);
  rig.Key(kLeft);
  rig.Key("\r");
  ASSERT_TRUE(rig.Run([&] { MoveImage(rig.Ed()); }));
  EXPECT_EQ(rig.ViewRegion(2, 4), "00\n00\n00\n00");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

TEST(MoveImage, OtherKeysDoNothing) {
  MoveRig rig;
  SetFrame(rig, 3, 3, "123\n456\n780");
  // These are other extended keys, such as Ctrl with Left or Right, Page Up, Page Down, Home and
  // End. The page number is checked below because paging keys must not turn the page during a
  // move.
  for (int scanCode : {115, 116, 132, 118, 73, 81, 71, 79})
    rig.Key(TestRig::Extended(scanCode));
  // H, P, K and M have the character codes 72, 80, 75 and 77, the same numbers as the arrows' scan
  // codes. Without the leading zero character they must not count as arrows.
  rig.Type("HPKM8246 ");
  rig.Key("\r");
  ASSERT_TRUE(rig.Run([&] { MoveImage(rig.Ed()); }));
  EXPECT_EQ(rig.ViewRegion(4, 4), "1230\n4560\n7800\n0000");
  EXPECT_EQ(rig.Ed().CurrentPage, 1);
  EXPECT_TRUE(ShowsDrawMode(rig));
}

TEST(MoveImage, ClicksOnTheArrowPanel) {
  // The values index the results table below, so both must keep the same order. kNothing and kEnds
  // have the same picture and are told apart by the keys left in the queue.
  enum Result { kNothing, kEnds, kUpShift, kDownShift, kLeftShift, kRightShift };
  struct Case {
    int x, y;
    Result result;
  };
  // The areas that react reach past the drawn buttons: the up button is drawn from (344, 64), yet
  // a click at (344, 40) shifts up. Several points sit on a limit: x = 440 still shifts right
  // while 441 ends the move, and y = 112 shifts down while 113 ends it.
  const Case cases[] = {
      {350, 68, kUpShift},    {344, 40, kUpShift},   {369, 75, kNothing},    {350, 92, kDownShift},
      {367, 112, kDownShift}, {350, 88, kNothing},   {380, 80, kRightShift}, {440, 77, kRightShift},
      {376, 80, kNothing},    {316, 80, kLeftShift}, {304, 87, kLeftShift},  {337, 80, kNothing},
      {350, 80, kNothing},    {320, 40, kNothing},   {400, 100, kNothing},   {303, 80, kEnds},
      {441, 80, kEnds},       {350, 113, kEnds},     {600, 4, kEnds},        {150, 300, kEnds},
      {350, 76, kNothing},
  };
  const char* results[] = {"123\n456\n780", "123\n456\n780", "456\n780\n000",
                           "000\n123\n456", "230\n560\n800", "012\n045\n078"};
  for (const Case& c : cases) {
    MoveRig rig;
    SetFrame(rig, 3, 3, "123\n456\n780");
    rig.Click(c.x, c.y);
    rig.Key("\x1b");
    ASSERT_TRUE(rig.Run([&] { MoveImage(rig.Ed()); }));
    EXPECT_EQ(rig.ViewRegion(3, 3), results[c.result]) << "click at " << c.x << ", " << c.y;
    // If the click ended the move, the queued Escape is still there; otherwise Escape was needed
    // to end it and the queue is empty.
    EXPECT_EQ(rig.input.events.size(), c.result == kEnds ? 1u : 0u)
        << "click at " << c.x << ", " << c.y;
    EXPECT_TRUE(GridMatchesView(rig.Ed()));
  }
}

TEST(MoveImage, ShowsItsInstructionsAndTheFourArrowButtons) {
  MoveRig rig;
  SetFrame(rig, 3, 3, "123\n456\n780");
  EXPECT_FALSE(rig.Run([&] { MoveImage(rig.Ed()); }));
  EXPECT_TRUE(CellsShow(rig.screen, 3, 39, "Move Image: Use the cursor keys or "));
  EXPECT_TRUE(CellsShow(rig.screen, 5, 39, "click on the arrow buttons to move"));
  EXPECT_TRUE(CellsShow(rig.screen, 7, 39, "the image up, down, left or right."));
  EXPECT_TRUE(CellsShow(rig.screen, 9, 55, "Press [Enter] or"));
  EXPECT_TRUE(CellsShow(rig.screen, 11, 55, "[Esc] to end."));
  EXPECT_EQ(rig.mouse.shown, 1);
  // Each button, drawn alone on a blank screen, looks the same as on the panel.
  const struct {
    const IntArray& button;
    int x, y;
  } buttons[] = {{rig.Ed().ArrowUpButton, 344, 64},
                 {rig.Ed().ArrowLeftButton, 312, 76},
                 {rig.Ed().ArrowRightButton, 376, 76},
                 {rig.Ed().ArrowDownButton, 344, 88}};
  for (const auto& b : buttons) {
    Screen alone;
    ASSERT_TRUE(alone.PutImage(0, 0, b.button, 0, PutAction::Pset));
    EXPECT_EQ(ReadRegion(rig.screen, b.x, b.y, 23, 11), ReadRegion(alone, 0, 0, 23, 11))
        << b.x << ", " << b.y;
    // Keeps the comparison above from passing merely because both areas are blank.
    EXPECT_NE(ReadRegion(alone, 0, 0, 23, 11), Blank(23, 11));
  }
}

TEST(ReplaceImageColor, ChangesOneColorInTheFrameOnly) {
  struct Case {
    int from, to;
    const char* after;
  };
  // Replacing 0 by 7 is the telling case, because the view around the frame is also colour 0 and
  // must not change. Replacing 3 by 3 must leave the picture as it is.
  const Case cases[] = {{0, 7, "7C7\nC37"}, {12, 5, "050\n530"}, {3, 3, "0C0\nC30"}};
  for (const Case& c : cases) {
    EditingRig rig;
    SetFrame(rig, 3, 2, "0C0\nC30");
    PickSwatch(rig, c.from);
    PickSwatch(rig, c.to);
    ASSERT_TRUE(rig.Run([&] { ReplaceImageColor(rig.Ed()); }));
    EXPECT_EQ(rig.ViewRegion(3, 2), c.after);
    // This strip and the one below it together cover the part of the view outside the 3 x 2 frame:
    // the 45 columns to its right and the 30 rows beneath it.
    EXPECT_EQ(ReadRegion(rig.screen, 306, 159, 45, 32), Blank(45, 32));
    EXPECT_EQ(ReadRegion(rig.screen, 303, 161, 3, 30), Blank(3, 30));
    EXPECT_EQ(rig.Ed().CurrentColor, c.to);
    EXPECT_TRUE(GridMatchesView(rig.Ed()));
    EXPECT_TRUE(ShowsDrawMode(rig));
  }
}

TEST(ReplaceImageColor, ACancelledPickChangesNothingButKeepsTheSteppedColor) {
  // With 0 the first pick is cancelled, with 1 the second. After swatch 12, "<" steps the colour
  // down to 11, and it stays there although Escape stops the replacement.
  for (int picksBefore : {0, 1}) {
    EditingRig rig;
    SetFrame(rig, 3, 2, "0C0\nC30");
    if (picksBefore == 1) PickSwatch(rig, 12);
    rig.Key("<");
    rig.Key("\x1b");
    ASSERT_TRUE(rig.Run([&] { ReplaceImageColor(rig.Ed()); }));
    EXPECT_EQ(rig.ViewRegion(3, 2), "0C0\nC30");
    EXPECT_EQ(rig.Ed().CurrentColor, picksBefore == 1 ? 11 : 7);
    EXPECT_TRUE(ShowsDrawMode(rig));
  }
}

TEST(InverseCurrentImage, TurnsEveryColorIntoFifteenMinusIt) {
  EditingRig rig;
  SetFrame(rig, 4, 2, "07F1\n8C30");
  ASSERT_TRUE(rig.Run([&] { ShowDrawMode(rig.Ed()); }));
  // A mark in the prompt area: unlike the other operations here, inversion must not redraw the
  // drawing mode, which would wipe this text.
  rig.screen.PrintAt(5, 39, "left alone");
  const std::string prompt = ReadRegion(rig.screen, 304, 16, 336, 88);
  const std::string outside = GridOutsideFrame(rig);
  ASSERT_TRUE(rig.Run([&] { InverseCurrentImage(rig.Ed()); }));
  // 0 becomes F, 7 becomes 8 and F becomes 0. The fifth column and third row are outside the
  // frame, so their zeros stay zeros.
  EXPECT_EQ(rig.ViewRegion(5, 3), "F80E0\n73CF0\n00000");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
  EXPECT_EQ(GridOutsideFrame(rig), outside);
  EXPECT_EQ(ReadRegion(rig.screen, 304, 16, 336, 88), prompt);
  // Inverting twice restores the picture, as 15 - (15 - c) = c.
  ASSERT_TRUE(rig.Run([&] { InverseCurrentImage(rig.Ed()); }));
  EXPECT_EQ(rig.ViewRegion(5, 3), "07F10\n8C300\n00000");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

TEST(InverseCurrentImage, CoversTheWholeFullSizeFrame) {
  EditingRig rig;
  DrawPattern(rig);
  ASSERT_TRUE(rig.Run([&] { InverseCurrentImage(rig.Ed()); }));
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 48; ++x)
      ASSERT_EQ(rig.screen.Attribute(303 + x, 159 + y), 15 - Pattern(x, y)) << x << ", " << y;
  }
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

}  // namespace
}  // namespace sw::test
