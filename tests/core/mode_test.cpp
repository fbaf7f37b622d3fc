/*
 * Builds a small mode out of commands that each leave one readable mark and feeds it keys in two
 * ways. DispatchModeKey is called directly on a rig's editor, while RunModePass runs inside the
 * rig with its key and click queued first. The marks then show which row ran, whether the banner
 * followed and whether an undo step was kept.
 */
#include <gtest/gtest.h>

#include "core/Mode.h"
#include "tests/shell/EditingRig.h"

namespace sw::test {
namespace {

// Commands that leave a mark a test can read, and change the work or not.
void MarkColorSeven(Editor& editor) {
  // Keys without a row leave the color at 8, so 7 proves that the command ran.
  editor.CurrentColor = 7;
}
void PaintViewPixel(Editor& editor) {
  editor.screen.SetPixel(303, 159, 12);
}
void MarkBanner(Editor& editor) {
  editor.ShownDrawMode = 42;
}
void TurnPageMark(Editor& editor) {
  editor.CurrentPage = 5;
}
bool NeverLasts(const Editor&) {
  return false;
}

// A row answers to any character of its string, so "x" and "X" share one. Rows p and q paint the
// same pixel and differ in RunAs alone.
constexpr ModeKey kKeys[] = {{"xX", {MarkColorSeven, RunAs::Plain}},
                             {"b", {MarkColorSeven, RunAs::ThenBanner}},
                             {"p", {PaintViewPixel, RunAs::Step}},
                             {"q", {PaintViewPixel, RunAs::Plain}}};
constexpr ModeScanKey kScanKeys[] = {{kScanUp, {TurnPageMark, RunAs::Plain}}};

constexpr Mode kTestMode{.keys = kKeys, .scanKeys = kScanKeys, .banner = MarkBanner};

TEST(DispatchModeKey, RowsRunTheirCommandAsTheySay) {
  struct Case {
    const char* key;
    int color;
    int shownDrawMode;
  };
  for (const Case c :
       {Case{"x", 7, -1}, Case{"X", 7, -1}, Case{"b", 7, 42}, Case{"y", 8, -1}, Case{"", 8, -1}}) {
    EditingRig rig;
    DispatchModeKey(rig.Ed(), kTestMode, c.key);
    EXPECT_EQ(rig.Ed().CurrentColor, c.color) << c.key;
    EXPECT_EQ(rig.Ed().ShownDrawMode, c.shownDrawMode) << c.key;
  }
}

TEST(DispatchModeKey, AScanKeyRowComesBeforeTheCursorKeys) {
  EditingRig rig;
  rig.Ed().CursorY = 3;
  DispatchModeKey(rig.Ed(), kTestMode, TestRig::Extended(kScanUp));
  EXPECT_EQ(rig.Ed().CurrentPage, 5);
  // Up would have moved the cursor from 3 to 2; the mode's own row took the key instead. Down has
  // no row, so it falls through to the cursor keys and gives 4.
  EXPECT_EQ(rig.Ed().CursorY, 3);
  DispatchModeKey(rig.Ed(), kTestMode, TestRig::Extended(kScanDown));
  EXPECT_EQ(rig.Ed().CursorY, 4);
}

TEST(DispatchModeKey, OnlyAStepCommandLeavesAStepInTheHistory) {
  for (const char* key : {"p", "q"}) {
    EditingRig rig;
    DispatchModeKey(rig.Ed(), kTestMode, key);
    EXPECT_EQ(rig.screen.Attribute(303, 159), 12) << key;
    EXPECT_EQ(rig.Ed().ChangeHistory.UndoCount(), std::string(key) == "p" ? 1u : 0u) << key;
  }
}

TEST(RunModePass, AModeThatNoLongerLastsLeavesBeforeTheMouseIsRead) {
  EditingRig rig;
  constexpr Mode kEnded{.keys = kKeys, .lasts = NeverLasts};
  rig.Key("x");
  rig.Click(20, 30);
  PassEnd end = PassEnd::Continue;
  ASSERT_TRUE(rig.Run([&] { end = RunModePass(rig.Ed(), kEnded); }));
  EXPECT_EQ(end, PassEnd::Leave);
  EXPECT_EQ(rig.Ed().CurrentColor, 7);
  // The key ran its command before the mode's end was noticed, and the click is still queued.
  EXPECT_EQ(rig.input.events.size(), 1u);
}

TEST(RunModePass, AModeWithoutAnEndGoesOnAndShowsTheDrawingModeOnlyIfItSaysSo) {
  for (const bool shows : {false, true}) {
    EditingRig rig;
    const Mode mode{.keys = kKeys, .showsDrawMode = shows};
    rig.Key("y");
    // Starts as the opposite of the expected result, so a pass that sets nothing fails.
    PassEnd end = PassEnd::Leave;
    ASSERT_TRUE(rig.Run([&] { end = RunModePass(rig.Ed(), mode); }));
    EXPECT_EQ(end, PassEnd::Continue);
    EXPECT_EQ(rig.Ed().ShownDrawMode, shows ? 0 : -1);
  }
}

}  // namespace
}  // namespace sw::test
