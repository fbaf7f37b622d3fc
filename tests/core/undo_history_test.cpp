/*
 * Covers undo from the bottom up. MakeWorkStep compares two snapshots and keeps the changed runs,
 * PatchArray writes either side of a run back, UndoHistory stores the steps within a limit, and
 * UndoChange and RedoChange apply them to a live editor. The first three are tested on snapshots
 * built by hand, without an editor; the last two need a rig, since they also change the page in
 * view, the frame size and the grid.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "core/FrameStore.h"
#include "core/NotedWork.h"
#include "core/UndoHistory.h"
#include "core/UndoRedo.h"
#include "core/WorkStep.h"
#include "tests/shell/EditingRig.h"

namespace sw::test {
namespace {

// The work of an editor with nothing drawn, without an editor.
WorkSnapshot EmptyWork() {
  WorkSnapshot work;
  // At 4 bits a pixel, 48 x 32 pixels take 384 elements, and the two in front of them hold the
  // image's size: 386 in all.
  work.view.Redim(ImageArraySize(48, 32));
  SetFrameImageSize(work.view, 0, {48, 32});
  for (int page = 1; page <= 6; ++page)
    work.pages[static_cast<std::size_t>(page)] = EmptyPagePicture();
  return work;
}

// Every pixel of the 48 x 32 view changed: the largest step of the active frame alone.
WorkSnapshot FullFrameChange(const WorkSnapshot& from, int16_t fill) {
  WorkSnapshot to = from;
  // Starts behind the two size elements, so the picture changes but its dimensions stay valid.
  for (int k = 2; k < to.view.Size(); ++k)
    to.view[k] = fill;
  return to;
}

WorkStep StepBetween(const WorkSnapshot& before, const WorkSnapshot& after) {
  auto step = MakeWorkStep(before, after);
  // A fatal assertion cannot be used in a function that returns a value, so a missing step is
  // reported here and an empty one is returned to let the caller go on.
  EXPECT_TRUE(step.has_value());
  return step ? std::move(*step) : WorkStep{};
}

TEST(MakeWorkStep, NoChangeAndAPageTurnAloneMakeNoStep) {
  const WorkSnapshot work = EmptyWork();
  EXPECT_FALSE(MakeWorkStep(work, work).has_value());
  WorkSnapshot turned = work;
  // The page in view is recorded with a step but does not make one by itself.
  turned.currentPage = 4;
  EXPECT_FALSE(MakeWorkStep(work, turned).has_value());
}

TEST(MakeWorkStep, KeepsOnlyTheChangedRunsAndTheSettingsOnBothSides) {
  const WorkSnapshot before = EmptyWork();
  WorkSnapshot after = before;
  after.pages[3][100] = 7;
  after.pages[3][102] = 9;  // two apart: one run with the element between
  after.pages[3][200] = 1;  // far apart: a run of its own
  after.frameWidth = 8;
  after.currentPage = 3;
  const WorkStep step = StepBetween(before, after);
  ASSERT_EQ(step.arrays.size(), 1u);
  const ArrayChange& change = step.arrays[0];
  // Pages go by their own number in a step, so 3 is pages[3].
  EXPECT_EQ(change.array, 3);
  ASSERT_EQ(change.runs.size(), 2u);
  EXPECT_EQ(change.runs[0].first, 100);
  EXPECT_EQ(change.runs[0].count, 3);
  EXPECT_EQ(change.runs[1].first, 200);
  EXPECT_EQ(change.runs[1].count, 1);
  // The values of all runs lie end to end in one list: three from elements 100 to 102, with the
  // unchanged 0 between, then one from 200. A reader needs the run counts to split them.
  EXPECT_EQ(change.after, (std::vector<int16_t>{7, 0, 9, 1}));
  EXPECT_EQ(change.before, (std::vector<int16_t>{0, 0, 0, 0}));
  EXPECT_EQ(step.before.frameWidth, 48);
  EXPECT_EQ(step.after.frameWidth, 8);
  EXPECT_EQ(step.before.currentPage, 1);
  EXPECT_EQ(step.after.currentPage, 3);
  // Patterns are left out of a step that did not change them.
  EXPECT_TRUE(step.patternsBefore.empty());
}

TEST(MakeWorkStep, ChangedPatternsAndPaletteAreSteps) {
  const WorkSnapshot before = EmptyWork();
  WorkSnapshot patterns = before;
  patterns.patterns[5] = std::string(32, 'x');
  const WorkStep step = StepBetween(before, patterns);
  EXPECT_EQ(step.patternsAfter.at(5), std::string(32, 'x'));
  EXPECT_EQ(step.patternsBefore.at(5), "");
  WorkSnapshot palette = before;
  palette.palette[3] = 40;
  EXPECT_TRUE(MakeWorkStep(before, palette).has_value());
}

TEST(PatchArray, GivesEachSideBack) {
  const WorkSnapshot before = EmptyWork();
  const WorkSnapshot after = FullFrameChange(before, 0x1234);
  const WorkStep step = StepBetween(before, after);
  ASSERT_EQ(step.arrays.size(), 1u);
  // Starting from the after side gives the first patch something to take back; the second then has
  // to restore it from the same step.
  IntArray view = after.view;
  PatchArray(view, step.arrays[0], StepSide::Before);
  EXPECT_EQ(view.Elements(), before.view.Elements());
  PatchArray(view, step.arrays[0], StepSide::After);
  EXPECT_EQ(view.Elements(), after.view.Elements());
}

TEST(UndoHistory, FullFrameStepsAreSmall) {
  const WorkSnapshot before = EmptyWork();
  UndoHistory history;
  for (int n = 0; n < 256; ++n)
    history.Add(StepBetween(before, FullFrameChange(before, static_cast<int16_t>(n + 1))));
  EXPECT_EQ(history.UndoCount(), 256u);
  // 256 of them in under 2 MB; each holds the view's 386 elements twice and little else.
  EXPECT_LT(history.Bytes(), 2u * 1024 * 1024);
  // Two sides of 386 elements at 2 bytes each are 1544 bytes, which with 512 for the rest allows
  // 2056 a step on average.
  EXPECT_LT(history.Bytes() / 256, 2u * 386 * 2 + 512);
}

TEST(UndoHistory, KeepsTheLast256StepsAndEndsWithNone) {
  const WorkSnapshot before = EmptyWork();
  UndoHistory history;
  for (int n = 1; n <= 300; ++n)
    history.Add(StepBetween(before, FullFrameChange(before, static_cast<int16_t>(n))));
  EXPECT_EQ(history.UndoCount(), UndoHistory::kMostSteps);
  // Of 300 steps the oldest 44 are gone, so undo runs from 300 down to 45. The single run starts
  // at the first picture element, so its first value is the fill that numbers the step.
  for (int n = 300; n > 300 - 256; --n) {
    const WorkStep* step = history.TakeUndo();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->arrays.at(0).after.at(0), n);
  }
  EXPECT_EQ(history.TakeUndo(), nullptr);
  // Steps taken back are not discarded; they wait to be redone.
  EXPECT_EQ(history.RedoCount(), 256u);
}

TEST(UndoHistory, ANewStepAfterUndoDropsTheRedoSteps) {
  const WorkSnapshot before = EmptyWork();
  UndoHistory history;
  for (int n = 1; n <= 3; ++n)
    history.Add(StepBetween(before, FullFrameChange(before, static_cast<int16_t>(n))));
  ASSERT_NE(history.TakeUndo(), nullptr);
  ASSERT_NE(history.TakeUndo(), nullptr);
  // One step is still undoable and two can be redone. The new step drops those two and joins the
  // first, which leaves two to undo.
  EXPECT_EQ(history.RedoCount(), 2u);
  const std::size_t bytes = history.Bytes();
  history.Add(StepBetween(before, FullFrameChange(before, 9)));
  EXPECT_EQ(history.RedoCount(), 0u);
  EXPECT_EQ(history.UndoCount(), 2u);
  // Bytes counts the redo steps as well, so going from three held steps to two must lower it.
  EXPECT_LT(history.Bytes(), bytes);
  EXPECT_EQ(history.TakeRedo(), nullptr);
  const WorkStep* last = history.TakeUndo();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->arrays.at(0).after.at(0), 9);
}

// A change to a page that is no longer in view is put back into its page array, and the page it
// was made on comes into view.
TEST(UndoChange, PutsBackAPageOutOfViewAndShowsIt) {
  EditingRig rig;
  Editor& editor = rig.Ed();
  NextPage(editor);
  RunAsStep(editor, [&] { rig.DrawSlot(5, "CC\nC0"); });
  NextPage(editor);
  ASSERT_EQ(editor.CurrentPage, 3);
  UndoChange(editor);
  EXPECT_EQ(editor.CurrentPage, 2);
  EXPECT_EQ(rig.SlotRegion(5, 2, 2), "00\n00");
  // Leaves page 2 again, so the redo also has to bring it back into view before its change can be
  // seen.
  NextPage(editor);
  RedoChange(editor);
  EXPECT_EQ(editor.CurrentPage, 2);
  EXPECT_EQ(rig.SlotRegion(5, 2, 2), "CC\nC0");
  // The array of the page in view shrinks to 2 elements while its picture is on the screen; a page
  // out of view keeps its full array.
  EXPECT_EQ(editor.FramePage[3].Size(), kPageArraySize);
  EXPECT_EQ(editor.FramePage[2].Size(), 2);
}

TEST(UndoChange, RestoresTheFrameSizeAndTheGridAndBeepsWithNothingLeft) {
  EditingRig rig;
  Editor& editor = rig.Ed();
  // Drawing and resizing inside one RunAsStep form one step, so a single undo takes back both.
  RunAsStep(editor, [&] {
    rig.DrawFrame("9A\nB0");
    editor.FrameWidth = 16;
    editor.FrameHeight = 8;
  });
  // A command that changes nothing adds no step; otherwise the first undo below would be spent on
  // it and the frame would stay 16 wide.
  RunAsStep(editor, [] {});
  UndoChange(editor);
  EXPECT_EQ(editor.FrameWidth, 48);
  EXPECT_EQ(editor.FrameHeight, 32);
  EXPECT_EQ(rig.ViewRegion(2, 2), "00\n00");
  EXPECT_TRUE(GridMatchesView(editor));
  UndoChange(editor);
  EXPECT_EQ(rig.speaker.beeps, 1);
  // The undo that found nothing and beeped leaves the redo step in place.
  RedoChange(editor);
  EXPECT_EQ(editor.FrameWidth, 16);
  EXPECT_EQ(rig.ViewRegion(2, 2), "9A\nB0");
  EXPECT_TRUE(GridMatchesView(editor));
}

}  // namespace
}  // namespace sw::test
