/*
 * Lays a palette out as consecutive words and reads it back, either inside a larger array at a
 * given element or as a file of its own through the memory-image functions.
 */
#include "formats/PaletteFile.h"

namespace sw {

void EncodePaletteWords(const Palette& palette, IntArray& words, int first) {
  for (int c = 0; c < kPaletteWords; ++c)
    words[first + c] = ToElement(palette[static_cast<std::size_t>(c)]);
}

Palette DecodePaletteWords(const IntArray& words, int first) {
  Palette palette{};
  for (int c = 0; c < kPaletteWords; ++c)
    palette[static_cast<std::size_t>(c)] = words[first + c];
  return palette;
}

std::vector<uint8_t> EncodePaletteFile(const Palette& palette) {
  IntArray words(kPaletteWords);
  EncodePaletteWords(palette, words, 0);
  return EncodeMemoryImage(words);
}

Result<Palette, MemoryImageRefusal> DecodePaletteFile(std::span<const uint8_t> file) {
  // Accepting length 32 and nothing else guarantees the 16 words that DecodePaletteWords reads
  // without a check.
  const auto words = DecodeMemoryImageWords(file, kPaletteFileLength);
  if (!words) return words.Why();
  return DecodePaletteWords(*words, 0);
}

}  // namespace sw
