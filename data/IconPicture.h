#pragma once

// The menu icon drawn from a title picture: the pixels it shows in their colours, the black around
// it made transparent, trimmed, centred on a square and resampled to each icon size.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/HexMaps.h"

namespace sw::data {

// A square picture, four bytes a pixel (red, green, blue, alpha), row by row.
struct IconImage {
  int size = 0;
  std::vector<uint8_t> rgba;
  uint32_t At(int x, int y) const;  // 0xRRGGBBAA
};

// What icon/icon.txt says: which title picture, in which EGA colours, with how much clear space.
struct IconDescription {
  int image = -1;
  int margin = -1;
  std::array<int, 16> palette{};
};

// Reads the lines "image N", "margin N" (0-48) and "palette C0 ... C15" (0-63); other lines are
// description. On a missing or bad line, `error` says which.
std::optional<IconDescription> ReadIconDescription(const std::string& path, std::string& error);

// `colours` gives each attribute's 0xRRGGBB. Attribute 0 reached from the picture's edge without
// crossing another attribute is the background and stays transparent; black inside an outline is
// drawn. `margin` picture pixels of clear space go round the trimmed picture on every side. Each
// icon pixel averages the picture pixels it covers, weighted by the part covered, so a size that
// is a whole multiple or a whole fraction of the square keeps its pixels crisp.
IconImage DrawIcon(const HexMap& picture, const std::array<uint32_t, 16>& colors, int margin,
                   int size);

}  // namespace sw::data
