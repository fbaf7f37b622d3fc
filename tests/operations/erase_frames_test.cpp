/*
 * Checks, on an EditingRig with queued answers, that clearing all pages, clearing the page in view
 * and erasing the active frame remove what they should and keep the rest. Drawings go in first,
 * the answer key is queued next, and then Run starts the operation, which takes its answer from
 * that queue. Results are read back from the rig's screen and from the editor's fields.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "core/FrameStore.h"
#include "operations/EraseFrames.h"
#include "screen/TextReader.h"
#include "tests/shell/EditingRig.h"

namespace sw::test {
namespace {

TEST(ClearAllPages, SetsThePagesUpAsAtStartUpWithPageOneInView) {
  EditingRig rig;
  const auto blankStore = ReadRegion(rig.screen, 0, 201, 637, 149);
  rig.DrawSlot(1, "123\n456");
  NextPage(rig.Ed());
  NextPage(rig.Ed());
  rig.DrawSlot(48, "789");
  NextPage(rig.Ed());
  rig.DrawSlot(5, "F");
  rig.DrawFrame("AB");
  rig.Key("y");
  ASSERT_TRUE(rig.Run([&] { ClearAllPages(rig.Ed()); }));
  Editor& e = rig.Ed();
  EXPECT_EQ(e.CurrentPage, 1);
  EXPECT_EQ(e.FramePage[1].Size(), 2);
  EXPECT_EQ(ReadRegion(rig.screen, 0, 201, 637, 149), blankStore);
  EXPECT_TRUE(CellsShow(rig.screen, 16, 61, "│ Current Page = 1 "));
  EXPECT_EQ(rig.ViewRegion(2, 1), "AB");
  // Page 1 is in view when the loop starts, so the NextPage in each pass brings up the page being
  // counted, from 2 to 6.
  for (int page = 2; page <= 6; ++page) {
    EXPECT_EQ(e.FramePage[static_cast<std::size_t>(page)].Size(), kPageArraySize);
    NextPage(e);
    EXPECT_EQ(ReadRegion(rig.screen, 0, 201, 637, 149), blankStore) << page;
  }
}

TEST(ClearActivePage, EmptiesThePageInViewOnly) {
  EditingRig rig;
  const auto blankStore = ReadRegion(rig.screen, 0, 201, 637, 149);
  NextPage(rig.Ed());
  rig.DrawSlot(2, "123");
  PreviousPage(rig.Ed());
  rig.DrawSlot(1, "456");
  rig.DrawSlot(48, "789");
  rig.Key("y");
  ASSERT_TRUE(rig.Run([&] { ClearActivePage(rig.Ed()); }));
  EXPECT_EQ(ReadRegion(rig.screen, 0, 201, 637, 149), blankStore);
  NextPage(rig.Ed());
  EXPECT_EQ(rig.SlotRegion(2, 3, 1), "123");
}

TEST(EraseActiveFrame, OnlyYesClearsTheViewAndTheFramesCells) {
  struct Case {
    const char* answer;
    const char* view;
  };
  const Case cases[] = {{"y", "00\n00"}, {"n", "12\n34"}, {"a", "12\n34"}};
  for (const Case& c : cases) {
    EditingRig rig;
    rig.Ed().FrameWidth = 2;
    rig.Ed().FrameHeight = 2;
    rig.DrawFrame("12\n34");
    // Set to 2 beforehand so that the outcomes differ: "y" puts it back to 1, while "n" and "a"
    // leave the 2.
    rig.Ed().LinePending = 2;
    rig.Key(c.answer);
    ASSERT_TRUE(rig.Run([&] { EraseActiveFrame(rig.Ed()); }));
    EXPECT_EQ(rig.ViewRegion(2, 2), c.view) << c.answer;
    EXPECT_TRUE(GridMatchesView(rig.Ed()));
    EXPECT_EQ(rig.Ed().LinePending, c.answer[0] == 'y' ? 1 : 2);
  }
}

}  // namespace
}  // namespace sw::test
