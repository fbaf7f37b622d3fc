/*
 * Converts a palette and its patterns to and from one word array, which the memory-image functions
 * wrap as a file. Both directions find a pattern byte through PatternWord, so the layout is kept
 * in one place.
 */
#include "formats/PatternFile.h"

namespace sw {

namespace {

// The word that holds byte k (1-32) of pattern n (1-48).
constexpr int PatternWord(int n, int k) {
  // The 17 folds together the 16 palette words in front and the two counts from 1: 16 - 32 - 1 =
  // -17. Byte 1 of pattern 2 is at 64 - 17 + 1 = 48, right after pattern 1's words 16-47.
  return kPatternTileBytes * n - 17 + k;
}
// The two ends, words 16 and 1551, prove that the loops below stay clear of the palette and inside
// the array.
static_assert(PatternWord(1, 1) == kPaletteWords);
static_assert(PatternWord(kFilePatterns, kPatternTileBytes) == kPatternFileWords - 1);

}  // namespace

IntArray EncodePatternWords(const PatternFile& patterns) {
  IntArray words(kPatternFileWords);
  EncodePaletteWords(patterns.palette, words, 0);
  for (int n = 1; n <= kFilePatterns; ++n) {
    const PatternTileBytes& tile = patterns.patterns[static_cast<std::size_t>(n - 1)];
    for (int k = 1; k <= kPatternTileBytes; ++k)
      words[PatternWord(n, k)] = tile[static_cast<std::size_t>(k - 1)];
  }
  return words;
}

PatternFile DecodePatternWords(const IntArray& words) {
  PatternFile patterns;
  patterns.palette = DecodePaletteWords(words, 0);
  for (int n = 1; n <= kFilePatterns; ++n) {
    PatternTileBytes& tile = patterns.patterns[static_cast<std::size_t>(n - 1)];
    for (int k = 1; k <= kPatternTileBytes; ++k)
      tile[static_cast<std::size_t>(k - 1)] = static_cast<uint8_t>(words[PatternWord(n, k)] & 0xFF);
  }
  return patterns;
}

std::vector<uint8_t> EncodePatternFile(const PatternFile& patterns) {
  return EncodeMemoryImage(EncodePatternWords(patterns));
}

Result<PatternFile, MemoryImageRefusal> DecodePatternFile(std::span<const uint8_t> file) {
  const auto words = DecodeMemoryImageWords(file, kPatternFileLength);
  if (!words) return words.Why();
  return DecodePatternWords(*words);
}

}  // namespace sw
