#include <gtest/gtest.h>

#include <vector>

#include "formats/PatternFile.h"

namespace sw {
namespace {

using Bytes = std::vector<uint8_t>;

// Byte k (from 0) of pattern n (from 0) is n + 4k, so every byte of the file tells where it came
// from.
PatternFile Numbered() {
  PatternFile patterns;
  for (int c = 0; c < 16; ++c)
    patterns.palette[static_cast<std::size_t>(c)] = 63 - c;
  for (int n = 0; n < kFilePatterns; ++n) {
    for (int k = 0; k < kPatternTileBytes; ++k)
      patterns.patterns[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
          static_cast<uint8_t>(n + 4 * k);
  }
  return patterns;
}

TEST(PatternFile, ThePaletteThenOneTileByteToAWordInThreeThousandOneHundredElevenBytes) {
  const Bytes file = EncodePatternFile(Numbered());
  ASSERT_EQ(static_cast<int>(file.size()), kPatternFileBytes);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 11),
            (Bytes{0xFD, 0, 0, 0, 0, 0x20, 0x0C, 63, 0, 62, 0}));
  // Data byte 30 is the last palette word; pattern 1 starts at data byte 32 (word 16).
  EXPECT_EQ(Bytes(file.begin() + 7 + 30, file.begin() + 7 + 38), (Bytes{48, 0, 0, 0, 4, 0, 8, 0}));
  // Word 32n - 17 + k holds byte k of pattern n: pattern 2, byte 1 is word 48.
  EXPECT_EQ(file[7 + 2 * 48], 1);
  // Pattern 48, byte 32 is the last word.
  EXPECT_EQ(Bytes(file.end() - 2, file.end()), (Bytes{47 + 4 * 31, 0}));
  const auto decoded = DecodePatternFile(file);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, Numbered());
}

TEST(PatternFile, TheHighBytesOfThePatternWordsAreNotRead) {
  IntArray words = EncodePatternWords(Numbered());
  for (int i = kPaletteWords; i < kPatternFileWords; ++i)
    words[i] = static_cast<int16_t>(words[i] | 0x5500);
  EXPECT_EQ(DecodePatternWords(words), Numbered());
}

TEST(PatternFile, AFileOfAnotherLengthIsRefused) {
  IntArray words(1600);
  const auto refused = DecodePatternFile(EncodeMemoryImage(words));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Why(), MemoryImageRefusal::WrongLength);
}

}  // namespace
}  // namespace sw
