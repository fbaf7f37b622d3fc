#pragma once

#include <cstdint>

namespace sw {

// The EGA shows 64 colours, numbered 0-63 by their bits rgbRGB: the low three bits are the primary
// red, green and blue (two thirds of full each), the high three the secondary ones (one third).
inline constexpr int kEgaColors = 64;

// The 0xRRGGBB of an EGA colour 0-63 (a channel is 0xAA x primary + 0x55 x secondary).
uint32_t EgaRgb(int color);

// The EGA colour (0-63) nearest to 0xRRGGBB by the sum of squared channel differences; of equally
// near colours the lowest number. Every EgaRgb value comes back as its own colour.
int NearestEgaColor(uint32_t rgb);

}  // namespace sw
