/*
 * Computes the 0xRRGGBB of an EGA colour number and searches all the numbers for the one closest
 * to a given 0xRRGGBB.
 */
#include "formats/EgaColours.h"

namespace sw {

uint32_t EgaRgb(int colour) {
  const auto channel = [colour](int primary, int secondary) {
    return static_cast<uint32_t>((colour >> primary & 1) * 0xAA + (colour >> secondary & 1) * 0x55);
  };
  // Colour 57, binary 111001, gives 0x5555FF.
  return channel(2, 5) << 16 | channel(1, 4) << 8 | channel(0, 3);
}

int NearestEgaColour(uint32_t rgb) {
  int nearest = 0;
  long best = -1;
  for (int colour = 0; colour < kEgaColours; ++colour) {
    const uint32_t ega = EgaRgb(colour);
    long distance = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      const long difference = static_cast<long>(rgb >> shift & 0xFF) - (ega >> shift & 0xFF);
      distance += difference * difference;
    }
    // A negative best means nothing was measured yet, so colour 0 is taken first.
    if (best < 0 || distance < best) {
      best = distance;
      nearest = colour;
    }
  }
  return nearest;
}

}  // namespace sw
