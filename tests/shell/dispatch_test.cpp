/*
 * Drives HandleKey and HandleMouse with queued keys and clicks, then checks the editor's state and
 * the pixels on the screen. Input must be queued before rig.Run, whose result tells two outcomes
 * apart: true when the handler came back, false when it was still waiting for more input. In the
 * second case the open menu, question or prompt stays on the screen and is read back as text.
 * Where nothing may be drawn, a snapshot of the whole screen is compared before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Cursor.h"
#include "core/ModeMenu.h"
#include "screen/TextReader.h"
#include "shell/Dispatch.h"
#include "tests/shell/EditingRig.h"
#include "toolkit/Menus.h"

namespace sw::test {
namespace {

// One byte per pixel, so two snapshots compare with ==. It covers the picture only; changes to the
// cursor, colour or page fields need their own checks.
std::string WholeScreen(const EditingRig& rig) {
  return std::string(rig.screen.Pixels().begin(), rig.screen.Pixels().end());
}

// Reads at the position the editor holds for its current window, whereas MenuShows checks fixed
// columns and so also proves where the menu dropped down.
bool MenuIsOpen(const EditingRig& rig, const MenuLayout& layout) {
  return CellsShow(rig.screen, rig.editor->WindowRow, rig.editor->WindowCol, layout.title);
}

// What each command-bar menu shows when it drops down: its title on text row 2 from the first
// column inside its window, which lies under its label, and its first item four rows lower.
struct MenuTexts {
  // The blanks around the title are part of the comparison, so they must match the menu's padding
  // exactly.
  const char* title;
  int col;
  const char* firstItem;
};
constexpr MenuTexts kDiskMenu{"    SAVE AND LOAD FRAMES    ", 2, " [1] Save Active Frame"};
// From this menu to the block menu the title starts 4 pixels right of the menu's click region in
// the command-bar test below: column 8 begins at x 56 and the region at 52, column 55 at 432 and
// the region at 428.
constexpr MenuTexts kModeMenu{"     DRAW MODE SELECT     ", 8, " [1] Dot Drawing Mode"};
constexpr MenuTexts kShapeMenu{"     SHAPES AND FILLS     ", 15, " [1] Make a Circle"};
constexpr MenuTexts kColorMenu{"      PALETTE AND COLOR      ", 23, " [1] Change a Palette Color"};
constexpr MenuTexts kEraseMenu{"     ERASE && CLEAR     ", 31, " [1] Erase Active Frame"};
constexpr MenuTexts kImageMenu{"      MANIPULATE IMAGE      ", 39, " [1] Horizontal Flip"};
constexpr MenuTexts kFrameMenu{"  MANIPULATE FRAMES  ", 47, " [1] Animate Frames"};
constexpr MenuTexts kBlockMenu{" BLOCK GRAPHIC FUNCTIONS ", 55, " [1] Block Erase"};

::testing::AssertionResult MenuShows(const EditingRig& rig, const MenuTexts& menu) {
  // The title goes first because its failure message quotes what the row really shows. Its byte
  // count serves as the cell count, which holds as long as titles are plain ASCII.
  if (!CellsShow(rig.screen, 2, menu.col, menu.title))
    return ::testing::AssertionFailure()
           << "row 2 from column " << menu.col << " reads \""
           << ReadCells(rig.screen, 2, menu.col, static_cast<int>(std::string(menu.title).size()))
           << "\", not \"" << menu.title << "\"";
  if (!CellsShow(rig.screen, 7, menu.col, menu.firstItem))
    return ::testing::AssertionFailure() << "row 7 does not read \"" << menu.firstItem << "\"";
  return ::testing::AssertionSuccess();
}

// The question stands one row below the window position at which MenuIsOpen looks for a title.
bool ExitQuestionIsOpen(const EditingRig& rig) {
  return CellsShow(rig.screen, rig.editor->WindowRow + 1, rig.editor->WindowCol,
                   " Exit this program?");
}

// Prompts are looked for at a fixed place, row 3 from column 39, not relative to a window.
bool PromptShows(const EditingRig& rig, const std::string& text) {
  return CellsShow(rig.screen, 3, 39, text);
}

// A command that waits for input stops the run there, with its window or prompt on the screen.
TEST(HandleKey, LettersOpenTheirMenusInBothCases) {
  struct Case {
    char letter;
    const MenuTexts& menu;
  };
  const Case cases[] = {{'D', kDiskMenu},  {'M', kModeMenu},  {'S', kShapeMenu}, {'C', kColorMenu},
                        {'E', kEraseMenu}, {'I', kImageMenu}, {'F', kFrameMenu}, {'B', kBlockMenu}};
  for (const Case& c : cases) {
    // Setting bit 0x20 turns an ASCII capital into its small letter: 'D' is 0x44, 'd' is 0x64.
    for (char key : {c.letter, static_cast<char>(c.letter | 0x20)}) {
      // Each key needs a new rig, as the stopped run leaves its menu open on the old one.
      EditingRig rig;
      rig.Key(std::string(1, key));
      EXPECT_FALSE(rig.Run([&] { HandleKey(rig.Ed()); })) << key;
      EXPECT_TRUE(MenuShows(rig, c.menu)) << key;
    }
  }
}

TEST(HandleKey, QuitAsksFirstInBothCases) {
  for (const char* key : {"Q", "q"}) {
    EditingRig rig;
    rig.Key(key);
    EXPECT_FALSE(rig.Run([&] { HandleKey(rig.Ed()); })) << key;
    EXPECT_TRUE(ExitQuestionIsOpen(rig)) << key;
  }
}

TEST(HandleKey, GetAndPutStartTheirCommands) {
  // Pair deduction turns the literals into plain pointers, so all four pairs share one type
  // whatever their lengths and can stand in one braced list.
  for (const auto& [key, prompt] : {std::pair{"G", "Get Frame:"}, std::pair{"g", "Get Frame:"},
                                    std::pair{"P", "Put Frame:"}, std::pair{"p", "Put Frame:"}}) {
    EditingRig rig;
    rig.Key(key);
    EXPECT_FALSE(rig.Run([&] { HandleKey(rig.Ed()); })) << key;
    EXPECT_TRUE(PromptShows(rig, prompt)) << key;
  }
}

TEST(HandleKey, OtherKeysChangeNothing) {
  // An extended key is a zero byte followed by a scan code. The explicit length of 2 is needed,
  // because a string built from the bare literal would end at the zero and be empty.
  for (const std::string& key : std::vector<std::string>{
           "x", "\x1b", "\r", " ", "Z", "1", std::string("\0\x3b", 2), std::string("\0\x47", 2)}) {
    EditingRig rig;
    // Two lit pixels in the frame give a stray erase or redraw something to disturb.
    rig.DrawFrame("12");
    const std::string before = WholeScreen(rig);
    rig.Key(key);
    ASSERT_TRUE(rig.Run([&] { HandleKey(rig.Ed()); })) << int(key.back());
    EXPECT_EQ(WholeScreen(rig), before) << int(key.back());
    EXPECT_EQ(rig.Ed().CurrentColor, 8);
    EXPECT_EQ(rig.Ed().CursorX, 1);
    EXPECT_EQ(rig.Ed().CursorY, 1);
  }
}

TEST(HandleKey, CursorKeysStepInsideTheFrameOnly) {
  struct Case {
    int width, height, x, y, scanCode, wantX, wantY;
  };
  // Codes 72, 80, 75 and 77 step by one; 132 and 118 move five rows up and down, 115 and 116 five
  // columns left and right. A jump that would leave the frame is not shortened but dropped: from
  // row 6 code 132 reaches row 1, from row 3 it stays at 3. In the 16 by 16 cases the cursor
  // starts outside the frame, where it may step back but not further out.
  const Case cases[] = {
      {48, 32, 5, 5, 72, 5, 4},    {48, 32, 5, 1, 72, 5, 1},    {48, 32, 5, 5, 80, 5, 6},
      {48, 32, 5, 32, 80, 5, 32},  {48, 32, 5, 5, 75, 4, 5},    {48, 32, 1, 5, 75, 1, 5},
      {48, 32, 5, 5, 77, 6, 5},    {48, 32, 48, 5, 77, 48, 5},  {48, 32, 5, 3, 132, 5, 3},
      {48, 32, 5, 6, 132, 5, 1},   {48, 32, 5, 27, 118, 5, 32}, {48, 32, 5, 28, 118, 5, 28},
      {48, 32, 5, 5, 115, 5, 5},   {48, 32, 6, 5, 115, 1, 5},   {48, 32, 43, 5, 116, 48, 5},
      {48, 32, 44, 5, 116, 44, 5}, {16, 16, 20, 5, 77, 20, 5},  {16, 16, 20, 5, 75, 19, 5},
      {16, 16, 5, 18, 80, 5, 18},  {16, 16, 5, 18, 72, 5, 17},
  };
  for (const Case& c : cases) {
    EditingRig rig;
    rig.Ed().FrameWidth = c.width;
    rig.Ed().FrameHeight = c.height;
    rig.Ed().CursorX = c.x;
    rig.Ed().CursorY = c.y;
    rig.Key(TestRig::Extended(c.scanCode));
    ASSERT_TRUE(rig.Run([&] { HandleKey(rig.Ed()); }));
    EXPECT_EQ(rig.Ed().CursorX, c.wantX) << "scan " << c.scanCode << " from " << c.x << ", " << c.y;
    EXPECT_EQ(rig.Ed().CursorY, c.wantY) << "scan " << c.scanCode << " from " << c.x << ", " << c.y;
  }
}

TEST(HandleKey, PageKeysTurnThePage) {
  EditingRig rig;
  // Paging wraps at both ends: back from page 1 gives 6, then two steps forward give 1 and 2.
  rig.Key(TestRig::Extended(73));
  ASSERT_TRUE(rig.Run([&] { HandleKey(rig.Ed()); }));
  EXPECT_EQ(rig.Ed().CurrentPage, 6);
  rig.Key(TestRig::Extended(81));
  rig.Key(TestRig::Extended(81));
  // Each call takes one key from the queue, and the comma operator keeps the two calls in order.
  ASSERT_TRUE(rig.Run([&] { HandleKey(rig.Ed()), HandleKey(rig.Ed()); }));
  EXPECT_EQ(rig.Ed().CurrentPage, 2);
}

TEST(HandleKey, ColorKeysStopAtTheEnds) {
  struct Case {
    int from;
    const char* key;
    int want;
  };
  for (const Case& c : {Case{8, "<", 7}, Case{8, ",", 7}, Case{8, ">", 9}, Case{8, ".", 9},
                        Case{0, ",", 0}, Case{0, "<", 0}, Case{15, ".", 15}, Case{15, ">", 15}}) {
    EditingRig rig;
    // The colour is set before the snapshot, so its own redraw is not counted as a change.
    SetCurrentColor(rig.Ed(), c.from);
    const std::string before = WholeScreen(rig);
    rig.Key(c.key);
    ASSERT_TRUE(rig.Run([&] { HandleKey(rig.Ed()); }));
    EXPECT_EQ(rig.Ed().CurrentColor, c.want) << c.from << " " << c.key;
    // At either end the key must leave the picture alone as well as the number.
    if (c.want == c.from) {
      EXPECT_EQ(WholeScreen(rig), before) << c.from << " " << c.key;
    }
  }
}

TEST(HandleMouse, RightButtonOnlyMovesTheCursorInTheGrid) {
  EditingRig rig;
  const std::string before = WholeScreen(rig);
  struct Case {
    int x, y, wantX, wantY;
  };
  // Cell i covers x 6i - 5 to 6i, and cell j covers y 6j + 3 to 6j + 8: x 6 is still column 1 and
  // x 7 is column 2. The cases share one rig, so the four clicks just outside the grid must leave
  // the cursor at 2, 2, where the hit before them put it.
  for (const Case& c :
       {Case{1, 9, 1, 1}, Case{288, 200, 48, 32}, Case{6, 14, 1, 1}, Case{7, 15, 2, 2},
        Case{289, 100, 2, 2}, Case{100, 8, 2, 2}, Case{100, 201, 2, 2}, Case{0, 100, 2, 2}}) {
    rig.Click(c.x, c.y, 1);
    ASSERT_TRUE(rig.Run([&] { HandleMouse(rig.Ed()); }));
    EXPECT_EQ(rig.Ed().CursorX, c.wantX) << c.x << ", " << c.y;
    EXPECT_EQ(rig.Ed().CursorY, c.wantY) << c.x << ", " << c.y;
  }
  EXPECT_EQ(WholeScreen(rig), before);
}

TEST(HandleMouse, LeftButtonInTheGridDrawsAtTheCell) {
  EditingRig rig;
  // The click lands at x 16, y 18, inside cell 3, 2, and so colours the third pixel of the second
  // row with the current colour, 8.
  rig.ClickCell(3, 2);
  ASSERT_TRUE(rig.Run([&] { HandleMouse(rig.Ed()); }));
  EXPECT_EQ(rig.ViewRegion(4, 2), "0000\n0080");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
  // Several presses between two passes act once, at the last one's place.
  rig.Click(6 * 3 - 2, 8 + 6 * 2 - 2, 0, 3);
  ASSERT_TRUE(rig.Run([&] { HandleMouse(rig.Ed()); }));
  // Drawing on a pixel that already has the current colour puts it back to 0.
  EXPECT_EQ(rig.ViewRegion(4, 2), "0000\n0000");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
}

TEST(HandleMouse, ClickOutsideASmallFrameMovesTheCursorAndDrawsNothing) {
  EditingRig rig;
  rig.Ed().FrameWidth = 16;
  rig.Ed().FrameHeight = 16;
  const std::string before = WholeScreen(rig);
  // Column 20 lies within the 48-column grid but beyond the 16-pixel frame: the cursor follows the
  // grid, drawing follows the frame.
  rig.ClickCell(20, 5);
  ASSERT_TRUE(rig.Run([&] { HandleMouse(rig.Ed()); }));
  EXPECT_EQ(rig.Ed().CursorX, 20);
  EXPECT_EQ(rig.Ed().CursorY, 5);
  EXPECT_EQ(WholeScreen(rig), before);
}

TEST(HandleMouse, PaletteSwatchesChooseTheColor) {
  struct Case {
    int x, y, color;
  };
  // The swatches are 17 pixels apart, counted from x 364: 380 gives 16 / 17 = 0, 381 gives 1, and
  // 635 gives 271 / 17 = 15.
  for (const Case& c : {Case{365, 157, 0}, Case{380, 192, 0}, Case{381, 170, 1}, Case{635, 170, 15},
                        Case{500, 170, 8}, Case{450, 170, 5}, Case{400, 192, 2}}) {
    EditingRig rig;
    rig.Click(c.x, c.y);
    ASSERT_TRUE(rig.Run([&] { HandleMouse(rig.Ed()); }));
    EXPECT_EQ(rig.Ed().CurrentColor, c.color) << c.x << ", " << c.y;
  }
}

TEST(HandleMouse, RegionsStartTheirCommands) {
  struct Case {
    int x, y;
    const char* prompt;
  };
  // The first pair are opposite corners of the actual-size view with a two-pixel margin: 48 by 32
  // pixels from 303, 159 become 301 to 352 and 157 to 192. The last four are the corners of two
  // adjoining buttons, which meet between x 391 and 392.
  const Case cases[] = {{301, 157, "Put Frame:"}, {352, 192, "Put Frame:"},
                        {10, 203, "Get Frame:"},  {639, 349, "Get Frame:"},
                        {300, 104, "Get Frame:"}, {391, 111, "Get Frame:"},
                        {392, 104, "Put Frame:"}, {487, 111, "Put Frame:"}};
  for (const Case& c : cases) {
    EditingRig rig;
    rig.Click(c.x, c.y);
    EXPECT_FALSE(rig.Run([&] { HandleMouse(rig.Ed()); })) << c.x << ", " << c.y;
    EXPECT_TRUE(PromptShows(rig, c.prompt)) << c.x << ", " << c.y;
  }
}

TEST(HandleMouse, CommandBarOpensTheMenuUnderTheClick) {
  struct Case {
    int x;
    const MenuTexts* menu;  // none for quit
  };
  // Both end columns of every label are clicked. The labels adjoin without gaps, so moving one
  // border by a pixel opens the wrong menu in one of these cases.
  const Case cases[] = {{0, &kDiskMenu},    {51, &kDiskMenu},   {52, &kModeMenu},
                        {107, &kModeMenu},  {108, &kShapeMenu}, {171, &kShapeMenu},
                        {172, &kColorMenu}, {235, &kColorMenu}, {236, &kEraseMenu},
                        {299, &kEraseMenu}, {300, &kImageMenu}, {363, &kImageMenu},
                        {364, &kFrameMenu}, {427, &kFrameMenu}, {428, &kBlockMenu},
                        {491, &kBlockMenu}, {492, nullptr},     {547, nullptr}};
  for (const Case& c : cases) {
    EditingRig rig;
    rig.Click(c.x, 4);
    EXPECT_FALSE(rig.Run([&] { HandleMouse(rig.Ed()); })) << c.x;
    if (c.menu != nullptr) {
      EXPECT_TRUE(MenuShows(rig, *c.menu)) << c.x;
    } else {
      EXPECT_TRUE(ExitQuestionIsOpen(rig)) << c.x;
    }
  }
}

TEST(HandleMouse, PageButtonsTurnThePage) {
  struct Case {
    int x, page;
  };
  // The two buttons meet between x 543 and 544; starting from page 1, the left one wraps to page
  // 6.
  for (const Case& c : {Case{488, 6}, Case{543, 6}, Case{544, 2}, Case{599, 2}}) {
    EditingRig rig;
    rig.Click(c.x, 108);
    ASSERT_TRUE(rig.Run([&] { HandleMouse(rig.Ed()); }));
    EXPECT_EQ(rig.Ed().CurrentPage, c.page) << c.x;
  }
}

TEST(HandleMouse, ColorButtonsStepAndStopAtTheEnds) {
  struct Case {
    int from, x, want;
  };
  // The first four cases are the outermost columns of the two buttons; the last two press them
  // with the colour already at its end.
  for (const Case& c : {Case{8, 399, 7}, Case{8, 425, 7}, Case{8, 573, 9}, Case{8, 601, 9},
                        Case{0, 410, 0}, Case{15, 590, 15}}) {
    EditingRig rig;
    SetCurrentColor(rig.Ed(), c.from);
    rig.Click(c.x, 140);
    ASSERT_TRUE(rig.Run([&] { HandleMouse(rig.Ed()); }));
    EXPECT_EQ(rig.Ed().CurrentColor, c.want) << c.from << " at " << c.x;
  }
}

TEST(HandleMouse, ClicksOnNoRegionDoNothing) {
  // Many of these points are one pixel outside a region that the tests above hit, such as 364 and
  // 636 beside the swatches or 398 and 426 beside the left colour button.
  const std::vector<std::pair<int, int>> places = {
      {100, 202}, {548, 4},   {639, 4},   {293, 108}, {299, 108}, {632, 108}, {635, 108},
      {320, 103}, {320, 112}, {398, 140}, {426, 140}, {572, 140}, {602, 140}, {410, 133},
      {410, 148}, {364, 170}, {636, 170}, {300, 170}, {353, 175}, {450, 120}, {289, 50},
      {450, 156}, {450, 193}, {320, 156}, {320, 193}};
  for (const auto& [x, y] : places) {
    EditingRig rig;
    const std::string before = WholeScreen(rig);
    rig.Click(x, y);
    ASSERT_TRUE(rig.Run([&] { HandleMouse(rig.Ed()); })) << x << ", " << y;
    EXPECT_EQ(WholeScreen(rig), before) << x << ", " << y;
    EXPECT_EQ(rig.Ed().CurrentColor, 8) << x << ", " << y;
    EXPECT_EQ(rig.Ed().CurrentPage, 1) << x << ", " << y;
  }
}

TEST(ModeMenu, DigitsChooseTheModeAndTooLargeADigitIsIgnored) {
  EditingRig rig;
  const std::string before = WholeScreen(rig);
  rig.Key("M");
  rig.Key("4");
  // The run ends still waiting, which shows that the 4 neither chose an item nor closed the menu.
  EXPECT_FALSE(rig.Run([&] { HandleKey(rig.Ed()); }));
  EXPECT_TRUE(MenuIsOpen(rig, ModeMenuCommands().Layout()));

  EditingRig fresh;
  fresh.Key("m");
  fresh.Key("4");
  fresh.Key("3");
  ASSERT_TRUE(fresh.Run([&] { HandleKey(fresh.Ed()); }));
  EXPECT_EQ(fresh.Ed().DrawMode, 2);
  EXPECT_EQ(WholeScreen(fresh), before);
  // Digit n chooses mode n - 1, while 0 closes the menu without a choice. The pairs run in order
  // on one rig, so the last 1 is the mode left by digit 2.
  for (const auto& [digit, mode] : {std::pair{"1", 0}, std::pair{"2", 1}, std::pair{"0", 1}}) {
    fresh.Key("M");
    fresh.Key(digit);
    ASSERT_TRUE(fresh.Run([&] { HandleKey(fresh.Ed()); }));
    EXPECT_EQ(fresh.Ed().DrawMode, mode) << digit;
  }
}

TEST(ModeMenu, ClicksOnAnItemRowOrTheRowUnderItChooseIt) {
  EditingRig rig;
  // Item 0 is on text row 5, two rows under the window's top row; item k on row 5 + 2k.
  const int x = 8 * ModeMenuCommands().Layout().col + 40;
  // Row 10 lies under item 2 on row 9 and gives mode 1. Row 6 belongs to item 0, which changes
  // nothing, so its 2 is left over from the case before.
  const struct { int row, mode; } cases[] = {{10, 1}, {11, 2}, {7, 0}, {12, 2}, {6, 2}};
  for (const auto& c : cases) {
    rig.Key("M");
    // This is the middle of the text row: row 10 covers y 72 to 79 and is clicked at 76.
    rig.Click(x, 8 * c.row - 4);
    ASSERT_TRUE(rig.Run([&] { HandleKey(rig.Ed()); })) << "row " << c.row;
    EXPECT_EQ(rig.Ed().DrawMode, c.mode) << "row " << c.row;
  }
}

TEST(ModeMenu, ClicksOnTheTitleOrOutsideCloseItWithoutAChoice) {
  EditingRig rig;
  const std::string before = WholeScreen(rig);
  // Mode 1 is the middle item, so a click wrongly taken for the first or the last would show.
  rig.Ed().DrawMode = 1;
  for (const auto& [x, y] : {std::pair{8 * 10, 12}, std::pair{8 * 10, 20}, std::pair{600, 300}}) {
    rig.Key("M");
    rig.Click(x, y);
    ASSERT_TRUE(rig.Run([&] { HandleKey(rig.Ed()); })) << x << ", " << y;
    EXPECT_EQ(rig.Ed().DrawMode, 1) << x << ", " << y;
    EXPECT_EQ(WholeScreen(rig), before) << x << ", " << y;
  }
}

TEST(ImageMenu, HiddenNinthItemChoosesDotMode) {
  EditingRig rig;
  rig.Ed().DrawMode = 2;
  rig.Key("I");
  rig.Key("9");
  ASSERT_TRUE(rig.Run([&] { HandleKey(rig.Ed()); }));
  EXPECT_EQ(rig.Ed().DrawMode, 0);
}

// The ninth item has no text: the window's bottom frame row and the row under it choose it. The
// row above belongs to item 8, which inverts the empty frame to colour 15.
TEST(ImageMenu, ClickUnderTheLastItemChoosesDotMode) {
  struct Case {
    int y, mode;
    const char* view;
  };
  // A text row is y / 8 + 1, so 176 to 191 are rows 23 and 24, those of item 9 by the 5 + 2k rule.
  // 175 is row 22, under item 8, and 192 is row 25, outside the menu, which keeps mode 2.
  for (const Case& c :
       {Case{176, 0, "0"}, Case{191, 0, "0"}, Case{192, 2, "0"}, Case{175, 2, "F"}}) {
    EditingRig rig;
    rig.Ed().DrawMode = 2;
    rig.Key("I");
    rig.Click(400, c.y);
    ASSERT_TRUE(rig.Run([&] { HandleKey(rig.Ed()); })) << c.y;
    EXPECT_EQ(rig.Ed().DrawMode, c.mode) << c.y;
    EXPECT_EQ(rig.ViewRegion(1, 1), c.view) << c.y;
    EXPECT_TRUE(GridMatchesView(rig.Ed())) << c.y;
  }
}

}  // namespace
}  // namespace sw::test
