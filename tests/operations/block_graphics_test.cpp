/*
 * Runs the block commands with queued clicks and keys and compares the view, the edit grid and the
 * palette area with what they should hold. The whole input is queued before rig.Run starts a
 * command, because the command reads it as it goes. The palette area matters because the block
 * buffer is drawn over it while a block is being placed. A command that ends normally leaves the
 * draw-mode prompt on the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainScreen.h"
#include "operations/BlockGraphics.h"
#include "operations/BlockText.h"
#include "screen/TextReader.h"
#include "tests/shell/EditingRig.h"

namespace sw::test {
namespace {

const std::string kDown = TestRig::Extended(80);
const std::string kRight = TestRig::Extended(77);

// The trailing blanks are compared too, so a longer prompt left in this row does not pass for draw
// mode.
bool ShowsDrawMode(const EditingRig& rig) {
  return CellsShow(rig.screen, 3, 39, "Dot Mode:                               ");
}

// The palette region: swatches, marker and the colour buttons, as a hex map.
std::string PaletteRegion(const EditingRig& rig) {
  return ReadRegion(rig.screen, 364, 135, 273, 59);
}

// A colourful 48 x 32 frame.
void DrawPattern(EditingRig& rig) {
  // The view's upper left pixel is (303, 159), which the cursor calls (1, 1). Writing here
  // bypasses the grid, so RefreshEditGrid has to follow.
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 48; ++x)
      rig.screen.SetPixel(303 + x, 159 + y, (x * 7 + y * 3 + x * y) % 16);
  }
  RefreshEditGrid(rig.Ed());
}

TEST(BlockErase, ClearsThePickedRectangleInEitherOrder) {
  struct Case {
    int x1, y1, x2, y2;
    const char* after;
  };
  // Coordinates count from 1 and both corners belong to the block: (2, 1) and (3, 2) clear columns
  // 2 and 3 of rows 1 and 2. The last case expects no change when the same cell is picked twice.
  const Case cases[] = {
      {2, 1, 3, 2, "1004\n5008\n9ABC"}, {3, 2, 2, 1, "1004\n5008\n9ABC"},
      {4, 1, 1, 3, "0000\n0000\n0000"}, {2, 3, 2, 1, "1034\n5078\n90BC"},
      {1, 2, 4, 2, "1234\n0000\n9ABC"}, {3, 3, 3, 3, "1234\n5678\n9ABC"},
  };
  for (const Case& c : cases) {
    EditingRig rig;
    rig.Ed().FrameWidth = 4;
    rig.Ed().FrameHeight = 3;
    rig.DrawFrame("1234\n5678\n9ABC");
    rig.ClickCell(c.x1, c.y1);
    rig.ClickCell(c.x2, c.y2);
    ASSERT_TRUE(rig.Run([&] { BlockErase(rig.Ed()); }));
    EXPECT_EQ(rig.ViewRegion(4, 3), c.after) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_TRUE(GridMatchesView(rig.Ed()));
    EXPECT_TRUE(ShowsDrawMode(rig));
    EXPECT_EQ(rig.Ed().CursorX, c.x2);
    EXPECT_EQ(rig.Ed().CursorY, c.y2);
  }
}

TEST(CutAndPaste, ACancelledPickLeavesEveryPixelAsItWas) {
  for (int clicksBeforeEsc = 0; clicksBeforeEsc <= 1; ++clicksBeforeEsc) {
    EditingRig rig;
    DrawPattern(rig);
    // The click picks the cell the cursor is on, so the status figures stay as they are.
    rig.Ed().CursorX = 3;
    rig.Ed().CursorY = 3;
    ShowCursorPosition(rig.Ed());
    const std::vector<uint8_t> before = rig.screen.Pixels();
    if (clicksBeforeEsc == 1) rig.ClickCell(3, 3);
    rig.Key("\x1b");
    ASSERT_TRUE(rig.Run([&] { CutAndPaste(rig.Ed()); }));
    EXPECT_TRUE(ShowsDrawMode(rig));
    // The command ends by printing the draw-mode prompt, which was not there when the pixels were
    // saved, so it is cleared before the comparison.
    ClearPromptArea(rig.Ed());
    EXPECT_TRUE(rig.screen.Pixels() == before) << clicksBeforeEsc;
  }
}

TEST(CutAndPaste, PastedBackAtItsCornerRestoresTheFrameExactly) {
  EditingRig rig;
  DrawPattern(rig);
  const std::string frame = rig.ViewRegion(48, 32);
  const std::string palette = PaletteRegion(rig);
  rig.ClickCell(30, 25);
  rig.ClickCell(7, 4);
  // The cursor stands on the block's upper left corner, (7, 4), so Enter pastes it where it was
  // cut. The placement then starts again and Esc ends it.
  rig.Key("\r");
  rig.Key("\x1b");
  ASSERT_TRUE(rig.Run([&] { CutAndPaste(rig.Ed()); }));
  EXPECT_EQ(rig.ViewRegion(48, 32), frame);
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
  EXPECT_EQ(PaletteRegion(rig), palette);
  EXPECT_TRUE(ShowsDrawMode(rig));
}

TEST(CutAndPaste, TheCutLeavesColorZeroAndTheBufferBoxShowsTheBlock) {
  EditingRig rig;
  rig.DrawFrame("1234\n5678\n9ABC");
  rig.ClickCell(2, 1);
  rig.ClickCell(3, 3);
  // Esc is answered only once the block is in the buffer; the rig stops at the placement.
  ASSERT_FALSE(rig.Run([&] { CutAndPaste(rig.Ed()); }));
  EXPECT_EQ(rig.ViewRegion(4, 3), "1004\n5008\n900C");
  // The region begins one pixel outside the block, so the zeros around 23, 67 and AB show that
  // just these 2 x 3 pixels were taken.
  EXPECT_EQ(ReadRegion(rig.screen, 366, 158, 4, 5), "0000\n0230\n0670\n0AB0\n0000");
  EXPECT_TRUE(CellsShow(rig.screen, 18, 47, "PASTE"));
  EXPECT_TRUE(CellsShow(rig.screen, 19, 47, "BUFFER"));
  EXPECT_TRUE(CellsShow(rig.screen, 3, 39, "Cut and Paste: Indicate upper left"));
  EXPECT_TRUE(CellsShow(rig.screen, 5, 39, "corner of area to paste buffer to."));
  EXPECT_EQ(rig.Ed().CursorX, 2);
  EXPECT_EQ(rig.Ed().CursorY, 1);
}

TEST(CopyAndStamp, StampsTheSameBufferAsOftenAsPlacedAndPutsThePaletteBack) {
  EditingRig rig;
  rig.DrawFrame("12\n30");
  const std::string palette = PaletteRegion(rig);
  rig.ClickCell(1, 1);
  rig.ClickCell(2, 2);
  // The click stamps at (4, 1); from there two Downs and a Right lead to (5, 3), where Enter
  // stamps again.
  rig.ClickCell(4, 1);
  rig.Key(kDown);
  rig.Key(kDown);
  rig.Key(kRight);
  rig.Key("\r");
  rig.Key("\x1b");
  ASSERT_TRUE(rig.Run([&] { CopyAndStamp(rig.Ed()); }));
  EXPECT_EQ(rig.ViewRegion(7, 5),
            "1201200\n"
            "3003000\n"
            "0000120\n"
            "0000300\n"
            "0000000");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
  EXPECT_EQ(PaletteRegion(rig), palette);
  EXPECT_TRUE(ShowsDrawMode(rig));
}

// The stamp comes from the font as the text field printed it: every row but the last, every
// column but the last character's rightmost, in the chosen colour.
TEST(AddTextCharacters, StampsTheEchoedTextWithoutItsBottomRowAndLastColumn) {
  const std::string texts[] = {"gy*Tp*", "_*", "W"};
  for (const std::string& text : texts) {
    EditingRig rig;
    rig.Key("\r");  // the current colour, 8
    rig.Type(text);
    rig.Key("\r");
    rig.Key("\r");
    rig.Key("\x1b");
    ASSERT_TRUE(rig.Run([&] { AddTextCharacters(rig.Ed()); })) << text;

    Screen font;
    font.SetTextColor(8);
    font.PrintAt(1, 1, text);
    // Each character is 8 pixels wide, so the six of gy*Tp* give 8 * 6 - 1 = 47 columns and the
    // frame's 48th stays 0.
    const int width = 8 * static_cast<int>(text.size()) - 1;
    std::string expected;
    for (int y = 0; y < 32; ++y) {
      if (y > 0) expected += '\n';
      for (int x = 0; x < 48; ++x)
        expected += (x < width && y < 7 && font.Attribute(x, y) != 0) ? '8' : '0';
    }
    EXPECT_EQ(rig.ViewRegion(48, 32), expected) << text;
    EXPECT_TRUE(GridMatchesView(rig.Ed()));
    EXPECT_TRUE(ShowsDrawMode(rig));
  }
}

TEST(AddTextCharacters, AnEmptyTextEndsAtOnceWithTheCursorWhereItWas) {
  EditingRig rig;
  rig.Ed().CursorX = 9;
  rig.Ed().CursorY = 7;
  // The first Enter accepts the colour, the second ends the empty text field, and no placement
  // asks for more.
  rig.Key("\r");
  rig.Key("\r");
  ASSERT_TRUE(rig.Run([&] { AddTextCharacters(rig.Ed()); }));
  EXPECT_TRUE(rig.input.events.empty());
  EXPECT_EQ(rig.Ed().CursorX, 9);
  EXPECT_EQ(rig.Ed().CursorY, 7);
  EXPECT_EQ(rig.ViewRegion(48, 32), ReadRegion(Screen{}, 0, 0, 48, 32));
  EXPECT_TRUE(ShowsDrawMode(rig));
  EXPECT_EQ(rig.screen.TextColor(), 15);
}

}  // namespace
}  // namespace sw::test
