/*
 * Exercises copying, swapping and overlaying frames that are picked from the slots by key. The
 * tests fill slots 1 and 2 with small hex maps, queue the picks, run the operation and compare
 * slots and view as text. Keys must be queued before Run, which reports false if the operation is
 * still waiting when they are used up. Most tests also check that the drawing mode is back in the
 * prompt area afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "operations/FrameCopies.h"
#include "screen/TextReader.h"
#include "tests/shell/EditingRig.h"

namespace sw::test {
namespace {

const std::string kRight = TestRig::Extended(77);

bool ShowsDrawMode(const EditingRig& rig) {
  return CellsShow(rig.screen, 3, 39, "Dot Mode:                               ");
}

// The 49 x 33 block of a slot as a hex map, margin included.
std::string SlotBlock(const EditingRig& rig, int slot) {
  return rig.SlotRegion(slot, 49, 33);
}

std::string BlankBlock() {
  return ReadRegion(Screen{}, 0, 0, 49, 33);
}

// A 4 x 3 frame size, with maps in slots 1 and 2.
void SmallFrames(EditingRig& rig, std::string_view first, std::string_view second) {
  rig.Ed().FrameWidth = 4;
  rig.Ed().FrameHeight = 3;
  rig.DrawSlot(1, first);
  rig.DrawSlot(2, second);
}

TEST(DuplicateFrame, CopiesTheFrameWithItsBlankMarginAndReplacesTheTarget) {
  EditingRig rig;
  SmallFrames(rig, "1234\n5678\n9ABC", "FFFF\nFFFF\nFFFF");
  // Beyond the old frame in slot 2: a pixel the whole-slot clear takes away.
  rig.screen.SetPixel(56 + 40, 204 + 30, 7);
  rig.Key("\r");
  rig.Key(kRight);
  rig.Key("\r");
  ASSERT_TRUE(rig.Run([&] { DuplicateFrame(rig.Ed()); }));
  // The 49 x 33 comparison takes in offset (40, 30), where the stray pixel was set, so a copy that
  // replaced just the 4 x 3 cells would fail here.
  EXPECT_EQ(SlotBlock(rig, 2), SlotBlock(rig, 1));
  EXPECT_EQ(rig.SlotRegion(2, 5, 4), "12340\n56780\n9ABC0\n00000");
  EXPECT_EQ(rig.SlotRegion(1, 4, 3), "1234\n5678\n9ABC");
  EXPECT_TRUE(ShowsDrawMode(rig));
}

TEST(ExchangeFrames, SwapsTwoSlotsAndKeepsAFramePickedTwice) {
  struct Case {
    const char* keys;  // "r" a step right, "e" Enter
    const char* first;
    const char* second;
  };
  // The second pick starts again at slot 1, not where the first one ended. So "ere" picks slots 1
  // and 2, while "rere" picks slot 2 twice and must change nothing.
  const Case cases[] = {{"ere", "FFFF\nFFFF\nFFFF", "1234\n5678\n9ABC"},
                        {"ee", "1234\n5678\n9ABC", "FFFF\nFFFF\nFFFF"},
                        {"rere", "1234\n5678\n9ABC", "FFFF\nFFFF\nFFFF"}};
  for (const Case& c : cases) {
    EditingRig rig;
    SmallFrames(rig, "1234\n5678\n9ABC", "FFFF\nFFFF\nFFFF");
    for (const char* k = c.keys; *k != '\0'; ++k)
      rig.Key(*k == 'r' ? kRight : "\r");
    ASSERT_TRUE(rig.Run([&] { ExchangeFrames(rig.Ed()); })) << c.keys;
    EXPECT_EQ(rig.SlotRegion(1, 4, 3), c.first) << c.keys;
    EXPECT_EQ(rig.SlotRegion(2, 4, 3), c.second) << c.keys;
    EXPECT_TRUE(ShowsDrawMode(rig));
  }
}

TEST(OverlayFrames, ColorZeroOfTheTopFrameLetsTheBottomFrameShow) {
  EditingRig rig;
  rig.Ed().ActiveFrameWarnings = 0;
  SmallFrames(rig, "1200\n0034\n5006", "0780\n9000\n00AB");
  rig.DrawFrame("FFFF\nFFFF\nFFFF");
  rig.Key("\r");
  rig.Key(kRight);
  rig.Key("\r");
  ASSERT_TRUE(rig.Run([&] { OverlayFrames(rig.Ed()); }));
  // The first pick is the bottom frame and the second the top one. In the top row, 1200 under 0780
  // gives 1780: the 1 shows through a 0, the 7 covers the 2.
  EXPECT_EQ(rig.ViewRegion(4, 3), "1780\n9034\n50AB");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
  EXPECT_EQ(rig.SlotRegion(1, 4, 3), "1200\n0034\n5006");
  EXPECT_EQ(rig.SlotRegion(2, 4, 3), "0780\n9000\n00AB");
  EXPECT_TRUE(ShowsDrawMode(rig));
}

// A slot may hold a frame stored at a larger size; the bottom frame is fetched at the current size,
// so nothing of the stored frame beyond it comes into the view.
TEST(OverlayFrames, TakesTheBottomFrameAtTheCurrentSizeOnly) {
  EditingRig rig;
  rig.Ed().ActiveFrameWarnings = 0;
  rig.DrawSlot(1, "12345\n6789A\nBCDEF\n12345");
  rig.Ed().FrameWidth = 3;
  rig.Ed().FrameHeight = 2;
  rig.Key("\r");
  // Escape ends the pick of the top frame; the bottom frame, already fetched, stays in the view.
  rig.Key("\x1b");
  ASSERT_TRUE(rig.Run([&] { OverlayFrames(rig.Ed()); }));
  EXPECT_EQ(rig.ViewRegion(5, 4), "12300\n67800\n00000\n00000");
  EXPECT_TRUE(GridMatchesView(rig.Ed()));
  EXPECT_EQ(rig.SlotRegion(1, 5, 4), "12345\n6789A\nBCDEF\n12345");
}

TEST(OverlayFrames, NoToTheWarningKeepsTheActiveFrameAndPicksNothing) {
  EditingRig rig;
  SmallFrames(rig, "1200\n0034\n5006", "0780\n9000\n00AB");
  rig.DrawFrame("FFFF\nFFFF\nFFFF");
  rig.Key("n");
  // No slot key is queued, so a true result here also proves that no pick was begun.
  ASSERT_TRUE(rig.Run([&] { OverlayFrames(rig.Ed()); }));
  EXPECT_EQ(rig.ViewRegion(4, 3), "FFFF\nFFFF\nFFFF");
  EXPECT_TRUE(ShowsDrawMode(rig));
  EXPECT_TRUE(rig.input.events.empty());
}

TEST(DuplicateFrame, AnEmptySlotCopiedOverAFrameEmptiesIt) {
  EditingRig rig;
  SmallFrames(rig, "1234\n5678\n9ABC", "FFFF\nFFFF\nFFFF");
  // Two steps right and Enter pick the empty slot 3 as the source; the second Enter picks slot 1,
  // where the next pick starts, as the target.
  rig.Key(kRight);
  rig.Key(kRight);
  rig.Key("\r");
  rig.Key("\r");
  ASSERT_TRUE(rig.Run([&] { DuplicateFrame(rig.Ed()); }));
  EXPECT_EQ(SlotBlock(rig, 1), BlankBlock());
}

}  // namespace
}  // namespace sw::test
