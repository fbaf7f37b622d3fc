#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "formats/IntArray.h"
#include "formats/MemoryImage.h"
#include "formats/PaletteFile.h"
#include "formats/Result.h"

namespace sw {

// A frame set is a frames file, whose data is `count` FrameImages spaced `arraySize` elements
// apart (frame k, from 1, starts at element (k - 1) x arraySize), and a ".SET" description of it:
// a memory-image file of 20 signed words, length field 40, 47 bytes in all.
//
//   word 0       count, the number of frames
//   word 1       frame width in pixels
//   word 2       frame height in pixels
//   word 3       array size P, the elements from one frame's start to the next
//   words 4-19   the palette, as in a ".PAL" file
struct SetDescription {
  int count = 0;
  int width = 0;
  int height = 0;
  int arraySize = 0;
  Palette palette{};
  bool operator==(const SetDescription&) const = default;
};

inline constexpr int kSetDescriptionWords = 4 + kPaletteWords;
inline constexpr int kSetFileLength = 2 * kSetDescriptionWords;
inline constexpr int kSetFileBytes = kMemoryImageHeaderBytes + kSetFileLength;
// The most elements one integer array holds, and so the most the frames of one set may take.
inline constexpr int kMostArrayElements = 32767;

// The 20 words; every field must fit a word.
IntArray EncodeSetWords(const SetDescription& description);
// The fields as they stand in words 0-19, signed.
SetDescription DecodeSetWords(const IntArray& words);

std::vector<uint8_t> EncodeSetFile(const SetDescription& description);
// Refused as DecodeMemoryImageWords refuses a file of length 40. The fields are not judged; that
// is CheckSetDescription's.
Result<SetDescription, MemoryImageRefusal> DecodeSetFile(std::span<const uint8_t> file);

// Nothing when a load may go on to the frames file. FrameTooLarge: the width is above 48 or the
// height above 32. ArrayTooLarge: the count or the array size is negative, or the frames would
// take more elements than one integer array holds.
std::optional<MemoryImageRefusal> CheckSetDescription(const SetDescription& description);
// The length field the frames file must have: 2 x arraySize x count bytes.
long long SetFramesLength(const SetDescription& description);

}  // namespace sw
