#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sw::test {

// A PNG file described sample by sample, written with libpng's own writer and no checks of ours,
// so that a test can make any picture the format allows, and some that a careful writer refuses
// (a pixel naming an entry past the palette).
struct PngSpec {
  int width = 1;
  int height = 1;
  int colourType = 0;  // PNG_COLOR_TYPE_GRAY, _PALETTE, _RGB, _GRAY_ALPHA or _RGB_ALPHA
  int bitDepth = 8;
  bool interlaced = false;
  std::vector<uint32_t> palette;                  // 0xRRGGBB, for a palette picture
  std::vector<uint8_t> paletteAlpha;              // its tRNS: the alpha of the first entries
  std::optional<std::vector<uint16_t>> clearKey;  // tRNS of a grey or RGB picture: its sample(s)
  std::vector<uint16_t> samples;                  // every channel of every pixel, row by row
  bool cutPixels = false;  // the file ends early in its pixel data, whose samples are not given
};

// A spec with no samples yet.
PngSpec Kind(int width, int height, int colourType, int bitDepth, bool interlaced = false,
             std::vector<uint32_t> palette = {}, std::vector<uint8_t> paletteAlpha = {},
             std::optional<std::vector<uint16_t>> clearKey = std::nullopt);

std::vector<uint8_t> WritePngOfKind(const PngSpec& spec);

// One small picture of each kind: palette of 1, 2, 4 and 8 bits, grey, grey with alpha, RGB,
// RGBA, 16 bits a sample, interlaced, and transparency by tRNS, each with a name that says it.
std::vector<std::pair<std::string, std::vector<uint8_t>>> PngOfEveryKind();

}  // namespace sw::test
