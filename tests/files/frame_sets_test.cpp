#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ScreenRegions.h"
#include "files/FrameSets.h"
#include "formats/FrameImage.h"
#include "tests/files/FilesRig.h"

namespace sw::test {
namespace {

// Ten 16 x 16 frames as an animation hands them over, 66 elements apart: frame k has a pixel of
// colour k at (k, k) and colour 15 at its bottom-right corner.
IntArray HandedOverFrames(int count, int size, int arraySize) {
  IntArray frames(count * arraySize + 1);
  for (int k = 1; k <= count; ++k) {
    FramePixels pixels(size, size);
    pixels.Set(k - 1, k - 1, k % 16);
    pixels.Set(size - 1, size - 1, 15);
    EncodeFrameImage(pixels, frames, (k - 1) * arraySize);
  }
  return frames;
}

// A reader of our own for a frame in the frames file's bytes: the size words, then per row four
// plane runs of (width + 7) / 8 bytes, bit 7 leftmost.
int PixelInFile(const std::vector<uint8_t>& file, int frameStart, int x, int y) {
  const int width = file[frameStart] | file[frameStart + 1] << 8;
  const int rowBytes = (width + 7) / 8;
  int attribute = 0;
  for (int plane = 0; plane < 4; ++plane) {
    const uint8_t byte = file[frameStart + 4 + (4 * y + plane) * rowBytes + x / 8];
    attribute |= (byte >> (7 - x % 8) & 1) << plane;
  }
  return attribute;
}

struct HandedOverSave : testing::Test {
  HandedOverSave() {
    editor.FrameWidth = 16;
    editor.FrameHeight = 16;
    editor.PaletteArray = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  }
  void Save() { SaveFrameSet(editor, 3, 10, 66, frames); }

  FilesRig files;
  Editor& editor = *files.editor;
  IntArray frames = HandedOverFrames(10, 16, 66);
};

TEST_F(HandedOverSave, WritesTheDescriptionAndTheFramesByteForByte) {
  // Path Yes; the name; Yes to " Save frames as:"; a key for the saved notice.
  files.rig.Type("ywalk.frm\ry ");
  ASSERT_TRUE(files.rig.Run([&] { Save(); }));
  EXPECT_TRUE(files.rig.input.events.empty());
  EXPECT_TRUE(ShowsLines(files.keyboard.seen.back(), {{20, 28, "File Successfully Saved."}}));

  const std::vector<uint8_t> set = ReadAll(files.File("WALK.SET"));
  const std::vector<uint8_t> expectedSet = {
      0xFD, 0, 0, 0,  0, 40, 0, 10, 0, 16, 0, 16, 0, 66, 0, 0,  0, 1,  0, 2,  0, 3,  0, 4,
      0,    5, 0, 20, 0, 7,  0, 56, 0, 57, 0, 58, 0, 59, 0, 60, 0, 61, 0, 62, 0, 63, 0};
  EXPECT_EQ(set, expectedSet);

  const std::vector<uint8_t> file = ReadAll(files.File("WALK.FRM"));
  ASSERT_EQ(file.size(), 1327u);
  EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 7),
            (std::vector<uint8_t>{0xFD, 0, 0, 0, 0, 0x28, 0x05}));
  for (int k = 1; k <= 10; ++k) {
    const int start = 7 + 132 * (k - 1);
    EXPECT_EQ(file[start] | file[start + 1] << 8, 16) << "frame " << k;
    EXPECT_EQ(file[start + 2] | file[start + 3] << 8, 16) << "frame " << k;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const int expected = x == y && x == k - 1 ? k % 16 : (x == 15 && y == 15 ? 15 : 0);
        ASSERT_EQ(PixelInFile(file, start, x, y), expected)
            << "frame " << k << " at " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(editor.ErrorFlag, 0);
}

// The description is named after the frames file up to its first dot.
TEST(SetDescriptionName, TakesTheNameUpToItsFirstDot) {
  EXPECT_EQ(SetDescriptionName("WALK.FRM"), "WALK.SET");
  EXPECT_EQ(SetDescriptionName("WALK"), "WALK.SET");
  EXPECT_EQ(SetDescriptionName("WALK."), "WALK.SET");
  EXPECT_EQ(SetDescriptionName("WALK.SET"), "WALK.SET");
}

// "WALK.SET" would put the frames over their own description: it is refused with a box and the
// name asked again; the next name is saved.
TEST_F(HandedOverSave, RefusesAFramesNameThatIsTheDescriptionsAndAsksAgain) {
  files.rig.Type("ywalk.set\ry walk\ry ");
  ASSERT_TRUE(files.rig.Run([&] { Save(); }));
  EXPECT_TRUE(files.rig.input.events.empty());
  // The key after " Save frames as:" closed the refusal box.
  EXPECT_TRUE(ShowsLines(files.SeenAtKey(11), {{17, 26, " Frames File Name Error."},
                                               {21, 26, " -> WALK.SET"},
                                               {30, 27, " Press [SPACE] or the left"}}));
  EXPECT_EQ(ReadAll(files.File("WALK.SET")).size(), 47u);
  EXPECT_EQ(ReadAll(files.File("WALK")).size(), 1327u);
}

// 2 x 66 x 10 + 54 = 1374 free bytes are enough; one fewer gives "Insufficient Space" and
// nothing is written.
TEST_F(HandedOverSave, NeedsRoomForBothFiles) {
  files.rig.disk->OverrideFreeBytes('C', 1373);
  files.rig.Type("ywalk\ry ");
  ASSERT_TRUE(files.rig.Run([&] { Save(); }));
  EXPECT_TRUE(ShowsLines(files.keyboard.seen.back(), {{17, 26, " Insufficient Space"}}));
  EXPECT_FALSE(std::filesystem::exists(files.File("WALK.SET")));
  EXPECT_FALSE(std::filesystem::exists(files.File("WALK")));

  files.rig.disk->OverrideFreeBytes('C', 1374);
  files.rig.Type("ywalk\ry ");
  ASSERT_TRUE(files.rig.Run([&] { Save(); }));
  EXPECT_EQ(ReadAll(files.File("WALK")).size(), 1327u);
}

// The overwrite question is asked of the description only. No asks for another name; Abort ends
// with nothing written; Yes replaces both files.
TEST_F(HandedOverSave, AsksBeforeReplacingTheDescription) {
  WriteBytes(files.File("WALK.SET"), {1, 2, 3});
  WriteBytes(files.File("RUN"), {4, 5});
  // Name WALK: No; name RUN (a frames file of that name exists, no question): saved.
  files.rig.Type(
      "ywalk\ryn"
      "run\ry ");
  ASSERT_TRUE(files.rig.Run([&] { Save(); }));
  EXPECT_TRUE(files.rig.input.events.empty());
  EXPECT_EQ(ReadAll(files.File("WALK.SET")), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_FALSE(std::filesystem::exists(files.File("WALK")));
  EXPECT_EQ(ReadAll(files.File("RUN")).size(), 1327u);
  EXPECT_EQ(ReadAll(files.File("RUN.SET")).size(), 47u);

  files.rig.Type("ywalk\rya");
  ASSERT_TRUE(files.rig.Run([&] { Save(); }));
  EXPECT_TRUE(files.rig.input.events.empty());
  EXPECT_EQ(ReadAll(files.File("WALK.SET")), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_FALSE(std::filesystem::exists(files.File("WALK")));

  files.rig.Type("ywalk\ryy ");
  ASSERT_TRUE(files.rig.Run([&] { Save(); }));
  EXPECT_EQ(ReadAll(files.File("WALK.SET")).size(), 47u);
  EXPECT_EQ(ReadAll(files.File("WALK")).size(), 1327u);
}

// A description that cannot be written stops the save before the frames file.
TEST_F(HandedOverSave, AFailedDescriptionWritesNoFrames) {
  // Path C:\NOPE\ does not exist: " Unknown Save Failure", then the save ends.
  files.rig.Type("nc:\\nope\ryywalk\ry ");
  ASSERT_TRUE(files.rig.Run([&] { Save(); }));
  EXPECT_TRUE(files.rig.input.events.empty());
  EXPECT_TRUE(ShowsLines(files.keyboard.seen.back(), {{17, 26, " Unknown Save Failure"}}));
  EXPECT_EQ(editor.ErrorFlag, 1);
  EXPECT_EQ(editor.FilePath, "C:\\NOPE\\");
}

// A frames file that cannot be replaced fails the save before either file changes: the old set,
// description and frames, still loads as it did. Once the file may be written, both are replaced.
TEST_F(HandedOverSave, AFramesFileThatCannotBeWrittenLeavesTheOldSetWhole) {
  WriteBytes(files.File("WALK.SET"), MemoryImage(std::vector<uint8_t>(40, 1)));
  WriteBytes(files.File("WALK"), MemoryImage(std::vector<uint8_t>(132, 2)));
  const std::vector<uint8_t> description = ReadAll(files.File("WALK.SET"));
  const std::vector<uint8_t> framesFile = ReadAll(files.File("WALK"));
  std::filesystem::permissions(
      files.File("WALK"), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  // Path Yes; the name; Yes to replacing WALK.SET; a key for the failure box.
  files.rig.Type("ywalk\ryy ");
  ASSERT_TRUE(files.rig.Run([&] { Save(); }));
  EXPECT_TRUE(files.rig.input.events.empty());
  EXPECT_TRUE(ShowsLines(files.keyboard.seen.back(), {{17, 26, " Unknown Save Failure"}}));
  EXPECT_EQ(editor.ErrorFlag, 1);
  EXPECT_EQ(ReadAll(files.File("WALK.SET")), description);
  EXPECT_EQ(ReadAll(files.File("WALK")), framesFile);

  std::filesystem::permissions(files.File("WALK"), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  files.rig.Type("ywalk\ryy ");
  ASSERT_TRUE(files.rig.Run([&] { Save(); }));
  EXPECT_TRUE(ShowsLines(files.keyboard.seen.back(), {{20, 28, "File Successfully Saved."}}));
  EXPECT_EQ(ReadAll(files.File("WALK.SET")).size(), 47u);
  EXPECT_EQ(ReadAll(files.File("WALK")).size(), 1327u);
}

// A sequential save through the editor writes, frame after frame, the pixels its slots show: read
// back from the file with the reader above, each frame draws what the screen held at its slot,
// and the bits past a 13-pixel row stay 0 although the slots show colours there.
TEST(SequentialSave, EachFrameInTheFileDrawsWhatItsSlotShowed) {
  FilesRig files;
  Editor& editor = *files.editor;
  editor.FrameWidth = 13;
  editor.FrameHeight = 7;
  for (int k = 1; k <= 5; ++k) {
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x <= 13; ++x)
        files.rig.screen.SetPixel(SlotX(k) + x, SlotY(k) + y, (k * 5 + x * 3 + y * 7) % 16);
    }
  }
  // FIRST: Enter on slot 1; LAST: four steps right and Enter; then path, name and notice.
  files.rig.Key("\r");
  for (int step = 0; step < 4; ++step)
    files.rig.Key(TestRig::Extended(77));
  files.rig.Type("\rysprite\ry ");
  ASSERT_TRUE(files.rig.Run([&] { SaveFrameSet(editor, 1, 0, 0, IntArray{}); }));
  EXPECT_TRUE(files.rig.input.events.empty());

  const std::vector<uint8_t> file = ReadAll(files.File("SPRITE"));
  const int frameBytes = 4 + 4 * 2 * 7;
  ASSERT_EQ(file.size(), 7u + 5 * frameBytes);
  for (int k = 1; k <= 5; ++k) {
    const int start = 7 + (k - 1) * frameBytes;
    EXPECT_EQ(file[start], 13);
    EXPECT_EQ(file[start + 2], 7);
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 13; ++x) {
        ASSERT_EQ(PixelInFile(file, start, x, y),
                  files.rig.screen.GetPixel(SlotX(k) + x, SlotY(k) + y))
            << "frame " << k << " at " << x << "," << y;
      }
      for (int plane = 0; plane < 4; ++plane)
        EXPECT_EQ(file[start + 4 + (4 * y + plane) * 2 + 1] & 0x07, 0);
    }
  }
}

// The disk of the rig, counting the reads of one file.
class CountingDisk : public DosDisk {
 public:
  CountingDisk(const std::filesystem::path& folder, std::string counted)
      : DosDisk({{'C', folder}}, 'C', folder), counted_(std::move(counted)) {}
  bool LoadMemoryImage(std::string_view name, IntArray& destination, int first) override {
    if (name == counted_) ++loads;
    return DosDisk::LoadMemoryImage(name, destination, first);
  }
  int loads = 0;

 private:
  std::string counted_;
};

// Frames that fail their test draw are read again, ten times in all, before the set is called
// corrupt; frames that pass are read once.
TEST(LoadFrameSet, ReadsFailingFramesTenTimesAndGoodOnesOnce) {
  for (const bool good : {false, true}) {
    FilesRig files;
    CountingDisk disk(files.rig.folder, "SET.FRM");
    Services services{files.rig.screen, files.keyboard,    files.rig.mouse,
                      files.rig.clock,  files.rig.speaker, disk};
    Editor editor(services);
    editor.FrameWidth = 8;
    editor.FrameHeight = 8;
    WriteBytes(files.File("SET.SET"),
               MemoryImage({1,  0, 8, 0, 8,  0, 18, 0, 0,  0, 1,  0, 2,  0, 3,  0, 4,  0, 5,  0,
                            20, 0, 7, 0, 56, 0, 57, 0, 58, 0, 59, 0, 60, 0, 61, 0, 62, 0, 63, 0}));
    std::vector<uint8_t> frame(36, 0);
    frame[0] = good ? 8 : 60;
    frame[2] = 8;
    WriteBytes(files.File("SET.FRM"), MemoryImage(frame));
    // Path Yes; mask SET.FRM; Enter on it; Yes to " Load File:"; then a key for the corrupt box,
    // or Esc at the pick of a good set.
    files.rig.Type("ynset.frm\ry\ry");
    files.rig.Key(good ? "\x1b" : " ");
    ASSERT_TRUE(files.rig.Run([&] { LoadFrameSet(editor, 1); }));
    EXPECT_TRUE(files.rig.input.events.empty());
    EXPECT_EQ(disk.loads, good ? 1 : 10);
    EXPECT_EQ(editor.ErrorFlag, good ? 0 : 2);
    if (!good) {
      EXPECT_TRUE(ShowsLines(files.keyboard.seen.back(), {{17, 26, " Bload Transfer Corrupt"}}));
      EXPECT_EQ(files.rig.speaker.beeps, 0);
    }
  }
}

}  // namespace
}  // namespace sw::test
