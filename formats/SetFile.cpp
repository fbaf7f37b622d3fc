/*
 * Converts a frame-set description to and from its words and file, and judges its numbers
 * separately. Decoding accepts whatever the fields say, so CheckSetDescription has to be called
 * before the sizes are relied on.
 */
#include "formats/SetFile.h"

#include "formats/FrameImage.h"

namespace sw {

IntArray EncodeSetWords(const SetDescription& description) {
  IntArray words(kSetDescriptionWords);
  words[0] = ToElement(description.count);
  words[1] = ToElement(description.width);
  words[2] = ToElement(description.height);
  words[3] = ToElement(description.arraySize);
  EncodePaletteWords(description.palette, words, 4);
  return words;
}

SetDescription DecodeSetWords(const IntArray& words) {
  // The values fill the members by position, so this order must match the declaration of
  // SetDescription.
  return {words[0], words[1], words[2], words[3], DecodePaletteWords(words, 4)};
}

std::vector<uint8_t> EncodeSetFile(const SetDescription& description) {
  return EncodeMemoryImage(EncodeSetWords(description));
}

Result<SetDescription, MemoryImageRefusal> DecodeSetFile(std::span<const uint8_t> file) {
  const auto words = DecodeMemoryImageWords(file, kSetFileLength);
  if (!words) return words.Why();
  return DecodeSetWords(*words);
}

std::optional<MemoryImageRefusal> CheckSetDescription(const SetDescription& description) {
  if (description.width > kMostFrameSize.width || description.height > kMostFrameSize.height) {
    return MemoryImageRefusal::FrameTooLarge;
  }
  // Negatives are refused before multiplying, because two of them would give a positive product:
  // -2 x -3 = 6 would pass. 300 frames of 110 elements make 33000 and are refused.
  if (description.count < 0 || description.arraySize < 0 ||
      static_cast<long long>(description.count) * description.arraySize > kMostArrayElements) {
    return MemoryImageRefusal::ArrayTooLarge;
  }
  return std::nullopt;
}

long long SetFramesLength(const SetDescription& description) {
  // Starting with 2LL makes the whole product 64-bit. A checked description gives at most 65534,
  // which fits a length field.
  return 2LL * description.arraySize * description.count;
}

}  // namespace sw
