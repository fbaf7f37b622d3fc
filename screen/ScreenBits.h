#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace sw::screen_bits {

// Screen memory holds one byte per pixel; eight neighbouring pixels are handled as one 64-bit word
// whose lowest byte is the leftmost pixel.
static_assert(std::endian::native == std::endian::little,
              "pixel words and image bytes are read in little-endian order");

inline constexpr uint64_t kLowBits = 0x0101010101010101ULL;

// For a plane byte (bit 7 leftmost), the eight pixels as a word with 1 where the bit is set.
inline constexpr std::array<uint64_t, 256> kSpread = [] {
  std::array<uint64_t, 256> table{};
  for (int value = 0; value < 256; ++value) {
    for (int pixel = 0; pixel < 8; ++pixel) {
      if (value & (0x80 >> pixel)) table[value] |= uint64_t{1} << (8 * pixel);
    }
  }
  return table;
}();

// Bit `plane` of eight pixels gathered into one plane byte, the leftmost pixel in bit 7. Each
// pixel's bit lands in a distinct position of the product, so no carries disturb the top byte.
inline uint8_t GatherPlane(uint64_t pixels, int plane) {
  return static_cast<uint8_t>((((pixels >> plane) & kLowBits) * 0x8040201008040201ULL) >> 56);
}

// Eight pixels from four plane bytes.
inline uint64_t SpreadPlanes(uint8_t p0, uint8_t p1, uint8_t p2, uint8_t p3) {
  return kSpread[p0] | kSpread[p1] << 1 | kSpread[p2] << 2 | kSpread[p3] << 3;
}

inline uint64_t Load(const uint8_t* pixels, int count) {
  uint64_t word = 0;
  std::memcpy(&word, pixels, static_cast<std::size_t>(count));
  return word;
}

inline void Store(uint8_t* pixels, uint64_t word, int count) {
  std::memcpy(pixels, &word, static_cast<std::size_t>(count));
}

}  // namespace sw::screen_bits
