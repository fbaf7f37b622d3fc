/*
 * Checks how keys become arrows, how a selection moves in its grid, how the modal loop hands input
 * to a step, and how one input picks a menu item. The loop tests queue events in a rig and pass a
 * Recorder as the step; it logs each input and returns a value on the chosen one, which ends the
 * loop. The log, the count of pauses and what remains in the queue then show which input was read
 * in which pass.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "toolkit/InputLoop.h"
#include "toolkit/Menus.h"

namespace sw::test {
namespace {

// "H" has character code 72, the same as the second character of the Up key, so its case fails if
// the leading zero character is not checked.
TEST(ArrowOf, OnlyTheFourCursorKeysAreArrows) {
  struct Case {
    std::string key;
    Arrow arrow;
  };
  for (const Case& c :
       {Case{TestRig::Extended(72), Arrow::Up}, Case{TestRig::Extended(80), Arrow::Down},
        Case{TestRig::Extended(75), Arrow::Left}, Case{TestRig::Extended(77), Arrow::Right},
        Case{TestRig::Extended(73), Arrow::None}, Case{TestRig::Extended(115), Arrow::None},
        Case{"H", Arrow::None}, Case{"\r", Arrow::None}, Case{"", Arrow::None},
        Case{std::string(1, '\0'), Arrow::None}}) {
    EXPECT_EQ(ArrowOf(c.key), c.arrow) << c.key.size();
  }
  // 132 does not fit a signed char: Extended stores it as -124 where char is signed, so the code
  // has to be read back as unsigned.
  EXPECT_EQ(ScanCodeOf(TestRig::Extended(132)), 132);
  EXPECT_EQ(ScanCodeOf("\x1b"), -1);
}

TEST(MoveSelection, StepsOneCellAndNeverLeavesTheGrid) {
  struct Case {
    int col, row;
    Arrow arrow;
    int toCol, toRow;
  };
  // A grid of columns 1..5 and rows 2..24, as the file list has.
  for (const Case c : {Case{1, 2, Arrow::Up, 1, 2}, Case{1, 2, Arrow::Left, 1, 2},
                       Case{1, 2, Arrow::Down, 1, 3}, Case{1, 2, Arrow::Right, 2, 2},
                       Case{5, 24, Arrow::Down, 5, 24}, Case{5, 24, Arrow::Right, 5, 24},
                       Case{5, 24, Arrow::Up, 5, 23}, Case{3, 9, Arrow::None, 3, 9}}) {
    // The cell comes first, then the column limits 1 and 5, then the row limits 2 and 24.
    GridSelection selection{c.col, c.row, 1, 5, 2, 24};
    MoveSelection(selection, c.arrow);
    EXPECT_EQ(selection.col, c.toCol) << c.col << ", " << c.row;
    EXPECT_EQ(selection.row, c.toRow) << c.col << ", " << c.row;
  }
}

// What a loop's step was given, in order, and the step that ends on a chosen input.
struct Recorder {
  std::vector<std::string> seen;
  std::string endOn;
  std::optional<int> operator()(const ModalInput& input) {
    std::string what;
    switch (input.source) {
      case ModalInput::Source::Key:
        what = "key " + input.key;
        break;
      case ModalInput::Source::LeftButton:
        what = "left " + std::to_string(input.press.x);
        break;
      case ModalInput::Source::RightButton:
        what = "right " + std::to_string(input.press.x);
        break;
    }
    seen.push_back(what);
    // The result is the number of inputs so far, so a loop that ends on its first input returns 1.
    if (what == endOn) return static_cast<int>(seen.size());
    return std::nullopt;
  }
};

TEST(RunInputLoop, AKeyThatEndsTheLoopLeavesThePressForWhateverAsksNext) {
  TestRig rig;
  rig.Key("\r");
  rig.Click(10, 20);
  Recorder step{{}, "key \r"};
  int pauses = 0;
  int result = 0;
  // std::ref makes the loop call this Recorder itself; a copy would leave step.seen empty here.
  ASSERT_TRUE(rig.Run([&] {
    result = RunInputLoop(
        *rig.editor, LoopButtons::Left, [&] { ++pauses; }, std::ref(step));
  }));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(step.seen, std::vector<std::string>{"key \r"});
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(rig.input.events.size(), 1u);
}

TEST(RunInputLoop, ButtonsAreReadAfterTheKeyAsTheLoopAsks) {
  struct Case {
    LoopButtons buttons;
    std::vector<std::string> seen;
  };
  // A key, then a left press and a right press that are both waiting; the right press ends.
  for (const Case& c :
       {Case{LoopButtons::LeftThenRight, {"key x", "left 10", "right 30"}},
        Case{LoopButtons::Left, {"key x", "left 10"}},
        Case{LoopButtons::LeftIfNoKey, {"key x", "left 10"}}, Case{LoopButtons::None, {"key x"}}}) {
    TestRig rig;
    rig.Key("x");
    rig.Click(10, 20);
    rig.Click(30, 40, 1);
    Recorder step{{}, "right 30"};
    // Where the right button is not read, its press stays at the front of the queue until the idle
    // limit makes Run return false; with None the left press does the same.
    const bool returned =
        rig.Run([&] { RunInputLoop(*rig.editor, c.buttons, NoPause, std::ref(step)); });
    // Only the loop that reads the right button ends; the others wait for more input.
    EXPECT_EQ(returned, c.buttons == LoopButtons::LeftThenRight);
    EXPECT_EQ(step.seen, c.seen);
  }
}

TEST(RunInputLoop, APassWithAKeyReadsNoButtonWhenTheLoopWaitsForKeyOrPress) {
  TestRig rig;
  rig.Key("x");
  rig.Click(10, 20);
  std::vector<std::string> order;
  Recorder step{{}, "left 10"};
  int pauses = 0;
  ASSERT_TRUE(rig.Run([&] {
    RunInputLoop(
        *rig.editor, LoopButtons::LeftIfNoKey, [&] { ++pauses; }, std::ref(step));
  }));
  EXPECT_EQ(step.seen, (std::vector<std::string>{"key x", "left 10"}));
  // The press is taken in the pass after the key's.
  EXPECT_EQ(pauses, 2);
}

// The Mode menu's choices: item 0 on row 5, items from column 8 to column 33, four choices.
TEST(StepMenuSelect, DigitsEscAndPressesEndTheChoice) {
  const MenuChoices choices{5, 8, 33, 4};
  struct Case {
    ModalInput input;
    std::optional<int> result;
  };
  // Item 0 starts at y 32 and each item is 16 high: y 75 gives (75 - 32) / 16 = 2, y 95 gives 3,
  // and y 96 gives 4, which is past the last item and so returns 0. Digit 4 gives no result, but a
  // press outside the items ends the choice with 0.
  for (const Case& c : {Case{KeyInput("3"), 3}, Case{KeyInput("0"), 0}, Case{KeyInput("4"), {}},
                        Case{KeyInput("\x1b"), 0}, Case{KeyInput("x"), {}},
                        Case{KeyInput(TestRig::Extended(72)), {}},
                        Case{LeftInput({0, 1, 100, 75}), 2}, Case{LeftInput({0, 1, 100, 32}), 0},
                        Case{LeftInput({0, 1, 100, 33}), 0}, Case{LeftInput({0, 1, 100, 95}), 3},
                        Case{LeftInput({0, 1, 100, 96}), 0}, Case{LeftInput({0, 1, 56, 50}), 0},
                        Case{LeftInput({0, 1, 57, 50}), 1}, Case{LeftInput({0, 1, 264, 50}), 0}}) {
    EXPECT_EQ(StepMenuSelect(choices, c.input), c.result) << c.input.key << c.input.press.y;
  }
}

}  // namespace
}  // namespace sw::test
