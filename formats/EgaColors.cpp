/*
 * Turns an EGA colour number into 0xRRGGBB, and goes back by trying each number through EgaRgb.
 */
#include "formats/EgaColors.h"

namespace sw {

uint32_t EgaRgb(int color) {
  const auto channel = [color](int primary, int secondary) {
    return static_cast<uint32_t>((color >> primary & 1) * 0xAA + (color >> secondary & 1) * 0x55);
  };
  // Colour 20, binary 010100, has bits 2 and 4 set and gives 0xAA5500.
  return channel(2, 5) << 16 | channel(1, 4) << 8 | channel(0, 3);
}

int NearestEgaColor(uint32_t rgb) {
  int nearest = 0;
  long best = -1;
  for (int color = 0; color < kEgaColors; ++color) {
    const uint32_t ega = EgaRgb(color);
    long distance = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      const long difference = static_cast<long>(rgb >> shift & 0xFF) - (ega >> shift & 0xFF);
      distance += difference * difference;
    }
    // The strict comparison keeps the earlier number on a tie.
    if (best < 0 || distance < best) {
      best = distance;
      nearest = color;
    }
  }
  return nearest;
}

}  // namespace sw
