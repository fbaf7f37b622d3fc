#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "formats/IntArray.h"
#include "formats/MemoryImage.h"
#include "formats/PaletteFile.h"
#include "formats/Result.h"

namespace sw {

// The 32 bytes of a fill tile: eight rows top to bottom, four plane bytes per row.
using PatternTileBytes = std::array<uint8_t, 32>;

// A ".PAT" file holds the 48 user patterns and the palette they were drawn with: a memory-image
// file of 1552 words, length field 3104, 3111 bytes in all.
//
//   words 0-15      the palette, as in a ".PAL" file
//   words 16-1551   the patterns, 32 words each: word 32n - 17 + k holds byte k (1-32) of
//                   pattern n (1-48) in its low byte and 0 in its high byte
struct PatternFile {
  Palette palette{};
  std::array<PatternTileBytes, 48> patterns{};  // patterns[0] is pattern 1
  bool operator==(const PatternFile&) const = default;
};

inline constexpr int kFilePatterns = 48;
inline constexpr int kPatternTileBytes = 32;
inline constexpr int kPatternFileWords = kPaletteWords + kFilePatterns * kPatternTileBytes;
inline constexpr int kPatternFileLength = 2 * kPatternFileWords;
inline constexpr int kPatternFileBytes = kMemoryImageHeaderBytes + kPatternFileLength;

IntArray EncodePatternWords(const PatternFile& patterns);
// The palette and the patterns of the 1552 words; the high bytes of the pattern words are not read.
PatternFile DecodePatternWords(const IntArray& words);

std::vector<uint8_t> EncodePatternFile(const PatternFile& patterns);
// Refused as DecodeMemoryImageWords refuses a file of length 3104.
Result<PatternFile, MemoryImageRefusal> DecodePatternFile(std::span<const uint8_t> file);

}  // namespace sw
