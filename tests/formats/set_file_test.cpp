/*
 * Checks the set description file, a memory image of 20 signed words: count, width, height, array
 * size and 16 palette entries. Descriptions go through encoding and decoding, and malformed files
 * are refused with a reason. Decoding takes the values as they stand, so the limits on frame size
 * and total elements are tested separately through CheckSetDescription.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "formats/SetFile.h"

namespace sw {
namespace {

using Bytes = std::vector<uint8_t>;

const Palette kPalette = {0, 54, 52, 36, 5, 25, 43, 16, 2, 18, 32, 20, 38, 56, 7, 63};

TEST(SetFile, TenFramesOf16By16AreFortySevenBytes) {
  // A 16 x 16 frame takes 2 bytes * 4 planes * 16 rows = 128 bytes, or 64 elements, plus 2 size
  // words: 66.
  const SetDescription set{10, 16, 16, 66, kPalette};
  const Bytes file = EncodeSetFile(set);
  Bytes expected = {0xFD, 0, 0, 0, 0, 40, 0};
  for (int word : {10, 16, 16, 66, 0, 54, 52, 36, 5, 25, 43, 16, 2, 18, 32, 20, 38, 56, 7, 63})
    expected.insert(expected.end(), {static_cast<uint8_t>(word), 0});
  EXPECT_EQ(file, expected);
  EXPECT_EQ(static_cast<int>(file.size()), kSetFileBytes);
  const auto decoded = DecodeSetFile(file);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, set);
  // The length is in bytes: 10 frames * 66 elements * 2.
  EXPECT_EQ(SetFramesLength(set), 1320);
}

TEST(SetFile, TheWordsAreSigned) {
  IntArray words(kSetDescriptionWords);
  words[0] = static_cast<int16_t>(0xFFFF);
  words[3] = static_cast<int16_t>(0x8000);
  words[19] = 63;
  const SetDescription set = DecodeSetWords(words);
  EXPECT_EQ(set.count, -1);
  EXPECT_EQ(set.arraySize, -32768);
  EXPECT_EQ(set.palette[15], 63);
}

TEST(SetFile, AFileThatIsNoDescriptionIsRefusedWithItsReason) {
  Bytes valid = EncodeSetFile({1, 1, 1, 4, kPalette});
  Bytes longer = valid;
  // The length byte and the data both grow by 2, so the file is whole and fails for its length
  // alone.
  longer[5] = 42;
  longer.insert(longer.end(), {0, 0});
  Bytes cut = valid;
  // 30 bytes less the 7 of the header leave 23 of the 40 promised.
  cut.resize(30);
  Bytes text = valid;
  text[0] = 'C';
  struct Case {
    const char* what;
    Bytes file;
    MemoryImageRefusal why;
  };
  const Case cases[] = {
      {"42 data bytes", longer, MemoryImageRefusal::WrongLength},
      {"cut after 23 data bytes", cut, MemoryImageRefusal::LengthPastEnd},
      {"not a memory-image file", text, MemoryImageRefusal::NotMemoryImage},
      {"five bytes", Bytes(valid.begin(), valid.begin() + 5), MemoryImageRefusal::TooShort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto decoded = DecodeSetFile(c.file);
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.Why(), c.why);
  }
}

TEST(SetFile, ALoadGoesOnOnlyWithFramesAFrameCanBeAndRoomForThemInOneArray) {
  struct Case {
    const char* what;
    SetDescription set;
    std::optional<MemoryImageRefusal> why;
  };
  // The limit is 32767 elements for count times spacing: 84 * 386 = 32424 passes, 85 * 386 = 32810
  // does not.
  const Case cases[] = {
      {"84 frames of 48 x 32", {84, 48, 32, 386, {}}, std::nullopt},
      {"no frames", {0, 0, 0, 0, {}}, std::nullopt},
      {"a spacing wider than the frames", {2, 8, 8, 500, {}}, std::nullopt},
      {"exactly 32767 elements", {1, 8, 8, 32767, {}}, std::nullopt},
      {"49 wide", {1, 49, 32, 390, {}}, MemoryImageRefusal::FrameTooLarge},
      {"33 high", {1, 48, 33, 398, {}}, MemoryImageRefusal::FrameTooLarge},
      {"85 frames of 48 x 32", {85, 48, 32, 386, {}}, MemoryImageRefusal::ArrayTooLarge},
      {"a negative count", {-1, 8, 8, 18, {}}, MemoryImageRefusal::ArrayTooLarge},
      {"a negative spacing", {2, 8, 8, -18, {}}, MemoryImageRefusal::ArrayTooLarge},
      {"both at their largest", {32767, 8, 8, 32767, {}}, MemoryImageRefusal::ArrayTooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CheckSetDescription(c.set), c.why);
  }
}

// An element is a signed 16-bit word, so 70000 must stop the program and not be cut short
// silently.
TEST(SetFileDeath, AFieldThatDoesNotFitAWordStopsTheProgram) {
  EXPECT_DEATH(EncodeSetWords({70000, 8, 8, 18, {}}), "70000 does not fit an element");
}

}  // namespace
}  // namespace sw
