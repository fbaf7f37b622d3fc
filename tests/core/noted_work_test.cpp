#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/FrameStore.h"
#include "core/NotedWork.h"
#include "core/Palette.h"
#include "core/ScreenRegions.h"
#include "core/UndoRedo.h"
#include "core/WorkStep.h"
#include "shell/Dispatch.h"
#include "tests/shell/EditingRig.h"

namespace sw::test {
namespace {

// The step a command leaves must be the one a comparison of the whole work before and after it
// gives, whatever the command drew and wherever it wrote.
::testing::AssertionResult SameStep(const WorkStep& kept, const std::optional<WorkStep>& whole) {
  if (!whole) return ::testing::AssertionFailure() << "the whole work did not change";
  if (!(kept.before == whole->before) || !(kept.after == whole->after)) {
    return ::testing::AssertionFailure() << "the settings differ";
  }
  if (kept.patternsBefore != whole->patternsBefore || kept.patternsAfter != whole->patternsAfter) {
    return ::testing::AssertionFailure() << "the patterns differ";
  }
  if (kept.arrays.size() != whole->arrays.size()) {
    return ::testing::AssertionFailure()
           << kept.arrays.size() << " arrays changed, not " << whole->arrays.size();
  }
  for (std::size_t k = 0; k < kept.arrays.size(); ++k) {
    const ArrayChange& a = kept.arrays[k];
    const ArrayChange& b = whole->arrays[k];
    if (a.array != b.array || a.before != b.before || a.after != b.after ||
        a.runs.size() != b.runs.size()) {
      return ::testing::AssertionFailure() << "array " << b.array << " changed otherwise";
    }
    for (std::size_t r = 0; r < a.runs.size(); ++r) {
      if (a.runs[r].first != b.runs[r].first || a.runs[r].count != b.runs[r].count) {
        return ::testing::AssertionFailure() << "array " << b.array << ": run " << r << " differs";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The noted work is the whole work as the last command left it.
::testing::AssertionResult NotedIsWhole(Editor& editor) {
  const WorkSnapshot& noted = editor.WorkAsNoted.Work();
  const WorkSnapshot whole = TakeWorkSnapshot(editor);
  if (noted.view.Elements() != whole.view.Elements()) {
    return ::testing::AssertionFailure() << "the view differs";
  }
  for (int page = 1; page <= 6; ++page) {
    const auto k = static_cast<std::size_t>(page);
    if (noted.pages[k].Elements() != whole.pages[k].Elements()) {
      return ::testing::AssertionFailure() << "page " << page << " differs";
    }
  }
  if (!(SettingsOf(noted) == SettingsOf(whole)) || noted.patterns != whole.patterns) {
    return ::testing::AssertionFailure() << "the settings or the patterns differ";
  }
  return ::testing::AssertionSuccess();
}

struct Command {
  const char* what;
  std::function<void(EditingRig&)> run;
};

// Commands of every kind a step holds, one after another on one editor, so that each starts from
// what the ones before left: drawn in the view, in a slot, across page turns, written straight
// into page arrays, the frame size, the palette and the patterns.
TEST(NotedWork, EveryStepIsTheOneTheWholeWorkGives) {
  EditingRig rig;
  Editor& editor = rig.Ed();
  const std::vector<Command> commands = {
      {"one view pixel", [](EditingRig& r) { r.DrawFrame("C"); }},
      {"the same pixel again, unchanged", [](EditingRig& r) { r.DrawFrame("C"); }},
      {"a block of the view", [](EditingRig& r) { r.DrawFrame("123\n456\n789"); }},
      {"the right edge of the view",
       [](EditingRig& r) { DrawRegion(r.screen, kActualSizeView.x2 - 1, 170, "AB\nCD"); }},
      {"two far slots",
       [](EditingRig& r) {
         r.DrawSlot(1, "F");
         r.DrawSlot(48, "E0E\n0E0");
       }},
      {"the last column of the storage area",
       [](EditingRig& r) { DrawRegion(r.screen, kStorageArea.x2, kStorageArea.y2 - 1, "7\n7"); }},
      {"a slot, a page turn, another slot",
       [](EditingRig& r) {
         r.DrawSlot(2, "55\n55");
         NextPage(r.Ed());
         r.DrawSlot(3, "6");
       }},
      {"a page turn alone", [](EditingRig& r) { PreviousPage(r.Ed()); }},
      {"over to page 4 and back, drawing on the way",
       [](EditingRig& r) {
         for (int n = 0; n < 3; ++n)
           NextPage(r.Ed());
         r.DrawSlot(10, "9");
         for (int n = 0; n < 2; ++n)
           PreviousPage(r.Ed());
       }},
      {"a page array written where it is kept",
       [](EditingRig& r) { r.Ed().FramePage[5][1000] = 0x1234; }},
      {"a page array replaced by an empty page",
       [](EditingRig& r) { r.Ed().FramePage[4] = EmptyPagePicture(); }},
      {"the screen cleared and the storage area put back",
       [](EditingRig& r) {
         IntArray area(kPageArraySize);
         r.screen.GetImage(kStorageArea, area);
         r.screen.ClearScreen();
         r.screen.PutImage(kStorageArea.x1, kStorageArea.y1, area, 0, PutAction::Pset);
       }},
      {"the frame size and the view",
       [](EditingRig& r) {
         r.Ed().FrameWidth = 16;
         r.DrawFrame("0\n0\n0");
       }},
      {"the palette", [](EditingRig& r) { TakeOverPalette(r.Ed(), r.Ed().ProgramPalette); }},
      {"a user pattern", [](EditingRig& r) { r.Ed().UserPatterns[7] = std::string(32, '\x5a'); }},
  };
  for (const Command& command : commands) {
    BeginStep(editor);
    const WorkSnapshot before = TakeWorkSnapshot(editor);
    const std::size_t steps = editor.ChangeHistory.UndoCount();
    command.run(rig);
    KeepChange(editor);
    const std::optional<WorkStep> whole = MakeWorkStep(before, TakeWorkSnapshot(editor));
    EXPECT_TRUE(NotedIsWhole(editor)) << command.what;
    if (!whole) {
      EXPECT_EQ(editor.ChangeHistory.UndoCount(), steps) << command.what;
      continue;
    }
    ASSERT_EQ(editor.ChangeHistory.UndoCount(), steps + 1) << command.what;
    const WorkStep kept = *editor.ChangeHistory.TakeUndo();
    ASSERT_NE(editor.ChangeHistory.TakeRedo(), nullptr);
    EXPECT_TRUE(SameStep(kept, whole)) << command.what;
  }
}

// What changes between two commands (an undo, a page turned, a test drawing straight on the
// screen) is taken into the noted work but belongs to no step: the next command's step starts
// from it, as its undo shows.
TEST(NotedWork, ChangesBetweenCommandsAreNoPartOfTheNextStep) {
  EditingRig rig;
  Editor& editor = rig.Ed();
  RunAsStep(editor, [&] { rig.DrawFrame("1"); });
  DrawRegion(rig.screen, kActualSizeView.x1 + 1, kActualSizeView.y1, "2");
  editor.FramePage[3][500] = 77;
  RunAsStep(editor, [&] { rig.DrawFrame("3"); });
  EXPECT_TRUE(NotedIsWhole(editor));
  UndoChange(editor);
  EXPECT_EQ(rig.ViewRegion(2, 1), "12");
  EXPECT_EQ(editor.FramePage[3][500], 77);
  UndoChange(editor);
  EXPECT_EQ(rig.ViewRegion(2, 1), "02");
  RunAsStep(editor, [&] { rig.DrawSlot(4, "8"); });
  EXPECT_TRUE(NotedIsWhole(editor));
  UndoChange(editor);
  EXPECT_EQ(rig.SlotRegion(4, 1, 1), "0");
  EXPECT_EQ(rig.ViewRegion(2, 1), "02");
}

// Real commands through the main loop's dispatch: image operations from their menu, Put and Get,
// with an undo and a redo between them.
TEST(NotedWork, CommandsFromTheKeysKeepTheWholeChange) {
  EditingRig rig;
  Editor& editor = rig.Ed();
  rig.DrawFrame("ABC\nD0E");
  const std::vector<std::vector<std::string>> inputs = {{"I", "1"}, {"P", "\r"}, {"\x1a"},
                                                        {"\x19"},   {"G", "\r"}, {"I", "8"}};
  for (const auto& keys : inputs) {
    for (const std::string& key : keys)
      rig.Key(key);
    const WorkSnapshot before = TakeWorkSnapshot(editor);
    const std::size_t steps = editor.ChangeHistory.UndoCount();
    ASSERT_TRUE(rig.Run([&] { HandleKey(editor); })) << keys.front();
    const std::optional<WorkStep> whole = MakeWorkStep(before, TakeWorkSnapshot(editor));
    if (keys.front()[0] == kUndoKey || keys.front()[0] == kRedoKey) continue;
    ASSERT_TRUE(whole.has_value()) << keys.front();
    ASSERT_EQ(editor.ChangeHistory.UndoCount(), steps + 1) << keys.front();
    EXPECT_TRUE(NotedIsWhole(editor)) << keys.front();
    const WorkStep kept = *editor.ChangeHistory.TakeUndo();
    ASSERT_NE(editor.ChangeHistory.TakeRedo(), nullptr);
    EXPECT_TRUE(SameStep(kept, whole)) << keys.front();
  }
}

}  // namespace
}  // namespace sw::test
