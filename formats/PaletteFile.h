#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "formats/IntArray.h"
#include "formats/MemoryImage.h"
#include "formats/Result.h"

namespace sw {

// The EGA colour number (0-63) each of the 16 attributes shows.
using Palette = std::array<int, 16>;

// The standard EGA set, which the editor starts with and a frame file, holding no palette of its
// own, is shown in.
inline constexpr Palette kDefaultPalette{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
// The program's own set, which the title screen is shown in.
inline constexpr Palette kProgramPalette{0, 54, 52, 36, 5,  25, 43, 16,
                                         2, 18, 32, 20, 38, 56, 7,  63};

// A ".PAL" file is a memory-image file of 16 words, the colours of attributes 0 to 15 in order:
// length field 32, 39 bytes in all. The same 16 words open a ".PAT" file and sit at words 4-19 of
// a ".SET" description.
inline constexpr int kPaletteWords = 16;
inline constexpr int kPaletteFileLength = 2 * kPaletteWords;
inline constexpr int kPaletteFileBytes = kMemoryImageHeaderBytes + kPaletteFileLength;

// Writes the palette as words from element `first` on.
void EncodePaletteWords(const Palette& palette, IntArray& words, int first);
// The 16 words from element `first`, as they stand: nothing checks that they are colours 0-63.
Palette DecodePaletteWords(const IntArray& words, int first);

std::vector<uint8_t> EncodePaletteFile(const Palette& palette);
// Refused as DecodeMemoryImageWords refuses a file of length 32.
Result<Palette, MemoryImageRefusal> DecodePaletteFile(std::span<const uint8_t> file);

}  // namespace sw
