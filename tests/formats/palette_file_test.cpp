/*
 * Checks that a palette file is a memory image of 16 words, one per color, and that files of
 * another length or signature are refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "formats/FrameImage.h"
#include "formats/PaletteFile.h"

namespace sw {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(PaletteFile, SixteenColorsAreThirtyNineBytes) {
  const Palette palette = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  const Bytes file = EncodePaletteFile(palette);
  // 16 words of 2 bytes are 32 data bytes; the 7 header bytes make it 39.
  Bytes expected = {0xFD, 0, 0, 0, 0, 32, 0};
  for (int color : palette)
    expected.insert(expected.end(), {static_cast<uint8_t>(color), 0});
  EXPECT_EQ(file, expected);
  EXPECT_EQ(static_cast<int>(file.size()), kPaletteFileBytes);
  const auto decoded = DecodePaletteFile(file);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, palette);
}

TEST(PaletteFile, AFrameFileOrATextFileUnderAPaletteNameIsRefused) {
  IntArray frame(ImageArraySize(48, 32));
  frame[0] = 48;
  frame[1] = 32;
  // The frame is a valid memory image of 772 data bytes, so its length alone gives it away.
  const auto frameFile = DecodePaletteFile(EncodeMemoryImage(frame));
  ASSERT_FALSE(frameFile);
  EXPECT_EQ(frameFile.Why(), MemoryImageRefusal::WrongLength);
  const Bytes text = {'P', 'A', 'L', 'E', 'T', 'T', 'E', '\r', '\n'};
  const auto textFile = DecodePaletteFile(text);
  ASSERT_FALSE(textFile);
  EXPECT_EQ(textFile.Why(), MemoryImageRefusal::NotMemoryImage);
}

TEST(PaletteFile, TheWordsMayStandAnywhereInAnArrayAndAreTakenAsTheyStand) {
  // Elements 4 to 19 are the 16 words, ending at the array's last. Values are not range-checked:
  // 0xFFFF comes back as -1.
  IntArray words(20);
  words[4] = 63;
  words[19] = static_cast<int16_t>(0xFFFF);
  const Palette palette = DecodePaletteWords(words, 4);
  EXPECT_EQ(palette[0], 63);
  EXPECT_EQ(palette[15], -1);
}

}  // namespace
}  // namespace sw
