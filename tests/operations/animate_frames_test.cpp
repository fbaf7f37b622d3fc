#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/FrameStore.h"
#include "files/FrameSets.h"
#include "operations/AnimateFrames.h"
#include "screen/TextReader.h"
#include "shell/Startup.h"
#include "tests/shell/EditingRig.h"

namespace sw::test {
namespace {

const std::string kRight = TestRig::Extended(77);
const std::string kPageDown = TestRig::Extended(81);

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A 48 x 32 frame whose colours tell the slot and the page it was stored in.
void StorePattern(EditingRig& rig, int slot, int seed) {
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 48; ++x)
      rig.screen.SetPixel(SlotX(slot) + x, SlotY(slot) + y, (x * seed + y * 3 + seed) % 16);
  }
}

struct AnimationRig : EditingRig {
  AnimationRig() {
    Ed().OrdinalNames = MakeOrdinalNames();
    StorePattern(*this, 1, 1);
    StorePattern(*this, 2, 2);
    NextPage(Ed());
    StorePattern(*this, 1, 5);
    PreviousPage(Ed());
    DrawFrame("123\n456");
  }
};

// The run picked: page 1's slot 2, page 1's slot 1, page 2's slot 1 and page 1's slot 2 again.
void PickRun(AnimationRig& rig) {
  rig.Key(kRight);
  rig.Key("\r");
  rig.Key("\r");
  rig.Key(kPageDown);
  rig.Key("\r");
  // Five pages on from page 2 is page 1 again.
  for (int turn = 0; turn < 5; ++turn)
    rig.Key(kPageDown);
  rig.Key(kRight);
  rig.Key("\r");
}

TEST(AnimateFrames, SavesThePlayedRunAsTheFrameSetSaveWritesTheSameFrames) {
  AnimationRig rig;
  Editor& e = rig.Ed();
  PickRun(rig);
  // The selection ends; the playback stops after its first frame; Yes to the save question, then
  // the frame-set save's path, name, name question and saved notice.
  rig.Key("\x1b");
  rig.Key("\x1b");
  rig.Type("yyanim.frm\ry ");
  ASSERT_TRUE(rig.Run([&] { AnimateFrames(e); }));
  EXPECT_TRUE(rig.input.events.empty());
  EXPECT_EQ(rig.ViewRegion(4, 3), "1230\n4560\n0000");
  EXPECT_TRUE(GridMatchesView(e));
  EXPECT_EQ(e.CurrentPage, 1);

  const int arraySize = ImageArraySize(48, 32);
  IntArray frames(4 * arraySize + 1);
  const int picks[][2] = {{1, 2}, {1, 1}, {2, 1}, {1, 2}};
  for (int k = 0; k < 4; ++k) {
    while (e.CurrentPage != picks[k][0])
      NextPage(e);
    const int slot = picks[k][1];
    rig.screen.GetImage(SlotX(slot), SlotY(slot), SlotX(slot) + 47, SlotY(slot) + 31, frames,
                        k * arraySize);
  }
  rig.Type("ydirect.frm\ry ");
  ASSERT_TRUE(rig.Run([&] { SaveFrameSet(e, 3, 4, arraySize, frames); }));

  const std::vector<uint8_t> played = ReadFile(rig.folder / "ANIM.FRM");
  EXPECT_EQ(played.size(), 7u + 2 * 4 * 386);
  EXPECT_TRUE(played == ReadFile(rig.folder / "DIRECT.FRM"));
  const std::vector<uint8_t> description = ReadFile(rig.folder / "ANIM.SET");
  EXPECT_EQ(description.size(), 47u);
  EXPECT_TRUE(description == ReadFile(rig.folder / "DIRECT.SET"));
}

TEST(AnimateFrames, KeepsTheActiveFrameAndThePageTurnedToAfterAPlaybackNotSaved) {
  for (const char* answer : {"n", "a"}) {
    AnimationRig rig;
    Editor& e = rig.Ed();
    rig.Key(kPageDown);
    rig.Key("\r");
    rig.Key("\x1b");
    rig.Key("\x1b");
    rig.Key(answer);
    ASSERT_TRUE(rig.Run([&] { AnimateFrames(e); }));
    EXPECT_TRUE(rig.input.events.empty());
    EXPECT_EQ(e.CurrentPage, 2);
    EXPECT_EQ(rig.ViewRegion(4, 3), "1230\n4560\n0000");
    EXPECT_TRUE(GridMatchesView(e));
    EXPECT_TRUE(CellsShow(rig.screen, 3, 39, "Dot Mode:"));
    EXPECT_TRUE(std::filesystem::is_empty(rig.folder));
  }
}

}  // namespace
}  // namespace sw::test
