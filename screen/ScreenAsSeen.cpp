/*
 * Looks up the RGB value of all sixteen palette entries once, then maps each pixel through that
 * table by its low four bits.
 */
#include "screen/ScreenAsSeen.h"

#include <array>

#include "formats/EgaColors.h"

namespace sw {

std::vector<uint32_t> ScreenAsSeen(const Screen& screen) {
  std::array<uint32_t, 16> colors{};
  for (int a = 0; a < 16; ++a)
    colors[static_cast<std::size_t>(a)] = EgaRgb(screen.PaletteEntry(a));
  std::vector<uint32_t> pixels;
  pixels.reserve(screen.Pixels().size());
  for (uint8_t attribute : screen.Pixels())
    pixels.push_back(colors[attribute & 15]);
  return pixels;
}

}  // namespace sw
