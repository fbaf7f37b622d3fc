/*
 * Feeds single key and mouse inputs to the step function of the file list and checks its three
 * kinds of answer: no value while the choice goes on, a name when one is taken, and an empty
 * string for abort. The list state carries the arrow from one step to the next, so the order of
 * steps matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "files/FileList.h"
#include "tests/support/TestSupport.h"

namespace sw::test {
namespace {

// Names in list column 1 on text rows 2 and 3 and in column 2 on row 2; the rest is empty.
FileListState ThreeNames() {
  // The first index is the list column less 1, the second the text row less 2.
  FileListState list;
  list.names[0][0] = "A.SW";
  list.names[0][1] = "B.SW";
  list.names[1][0] = "C.SW";
  return list;
}

TEST(StepFileList, ArrowsMoveInsideTheListAndEnterTakesOnlyANameThatIsThere) {
  TestRig rig;
  FileListState list = ThreeNames();
  Editor& e = *rig.editor;
  // Scan codes 72, 75, 80 and 77 are the up, left, down and right arrow keys. Up and left at the
  // first place leave the arrow there.
  EXPECT_EQ(StepFileList(e, list, KeyInput(TestRig::Extended(72))), std::nullopt);
  EXPECT_EQ(StepFileList(e, list, KeyInput(TestRig::Extended(75))), std::nullopt);
  EXPECT_EQ(list.selection.col, 1);
  EXPECT_EQ(list.selection.row, 2);
  EXPECT_EQ(StepFileList(e, list, KeyInput("\r")), "A.SW");
  StepFileList(e, list, KeyInput(TestRig::Extended(80)));
  EXPECT_EQ(StepFileList(e, list, KeyInput("\r")), "B.SW");
  StepFileList(e, list, KeyInput(TestRig::Extended(77)));
  EXPECT_EQ(StepFileList(e, list, KeyInput("\r")), std::nullopt);
  // More steps than there are places left, so the arrow must stop at row 24 and column 5 and not
  // wrap.
  for (int k = 0; k < 30; ++k)
    StepFileList(e, list, KeyInput(TestRig::Extended(80)));
  for (int k = 0; k < 9; ++k)
    StepFileList(e, list, KeyInput(TestRig::Extended(77)));
  EXPECT_EQ(list.selection.col, 5);
  EXPECT_EQ(list.selection.row, 24);
  EXPECT_EQ(StepFileList(e, list, KeyInput("\x1b")), "");
}

// A press falls on column x / 128 + 1 and row y / 14 + 1, so (128, 20) is column 2, row 2. At y
// 340, row 25 below the list, x 465 aborts and x 464 does nothing.
TEST(StepFileList, PressesTakeTheNameUnderThemOrAbortOnTheBottomBarsEnd) {
  TestRig rig;
  Editor& e = *rig.editor;
  struct Case {
    int x, y;
    std::optional<std::string> result;
  };
  // Text rows are 14 pixels high, list columns 128 pixels wide; row 2 starts at y 14.
  for (const Case& c :
       {Case{10, 14, "A.SW"}, Case{127, 27, "A.SW"}, Case{128, 20, "C.SW"}, Case{10, 28, "B.SW"},
        Case{200, 28, std::nullopt}, Case{10, 13, std::nullopt}, Case{465, 340, ""},
        Case{464, 340, std::nullopt}}) {
    FileListState list = ThreeNames();
    EXPECT_EQ(StepFileList(e, list, LeftInput({0, 1, c.x, c.y})), c.result) << c.x << ", " << c.y;
  }
}

TEST(StepFileList, APressOnAnEmptyPlaceMovesTheArrowThere) {
  TestRig rig;
  FileListState list = ThreeNames();
  EXPECT_EQ(StepFileList(*rig.editor, list, LeftInput({0, 1, 300, 100})), std::nullopt);
  EXPECT_EQ(list.selection.col, 3);
  EXPECT_EQ(list.selection.row, 8);
}

}  // namespace
}  // namespace sw::test
