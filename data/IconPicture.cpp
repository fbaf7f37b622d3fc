/*
 * Reads an icon's text description and draws a hex-digit picture as a square RGBA icon. DrawIcon
 * floods the background in from the picture's edges, boxes what is left, centres that box in a
 * square with a margin, and scales the square by the area each picture pixel covers in each icon
 * pixel. Alpha records how much of an icon pixel is drawn.
 */
#include "data/IconPicture.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <deque>
#include <fstream>
#include <sstream>

namespace sw::data {

std::optional<IconDescription> ReadIconDescription(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  IconDescription description;
  std::vector<int> palette;
  std::string line;
  // Lines with another first word are passed over. Colours from several palette lines add up, and
  // the total must be 16.
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "image") {
      words >> description.image;
    } else if (key == "margin") {
      words >> description.margin;
    } else if (key == "palette") {
      int color;
      while (words >> color)
        palette.push_back(color);
    }
  }
  bool valid = palette.size() == 16;
  for (int color : palette)
    valid = valid && color >= 0 && color <= 63;
  if (!valid) {
    error = path + ": needs a line \"palette\" with 16 colours 0-63";
    return std::nullopt;
  }
  std::copy(palette.begin(), palette.end(), description.palette.begin());
  if (description.image < 0 || description.margin < 0 || description.margin > 48) {
    error = path + ": needs a line \"image N\" and a line \"margin N\" (0-48)";
    return std::nullopt;
  }
  return description;
}

uint32_t IconImage::At(int x, int y) const {
  // Four bytes make a pixel, and red ends up in the top byte: 1, 2, 3, 255 gives 0x010203FF.
  const std::size_t at = static_cast<std::size_t>((y * size + x) * 4);
  return uint32_t(rgba[at]) << 24 | uint32_t(rgba[at + 1]) << 16 | uint32_t(rgba[at + 2]) << 8 |
         rgba[at + 3];
}

namespace {

// Marks the background: the attribute-0 pixels joined to the edge through other such pixels.
std::vector<bool> Background(const HexMap& picture) {
  const int width = picture.width, height = picture.height;
  std::vector<bool> background(static_cast<std::size_t>(width * height), false);
  std::deque<std::pair<int, int>> waiting;
  auto reach = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const std::size_t at = static_cast<std::size_t>(y * width + x);
    if (background[at] || picture.At(x, y) != 0) return;
    // Marking on entry, not on removal, lets a pixel into the queue only once, so the loop ends.
    background[at] = true;
    waiting.emplace_back(x, y);
  };
  for (int x = 0; x < width; ++x) {
    reach(x, 0);
    reach(x, height - 1);
  }
  for (int y = 0; y < height; ++y) {
    reach(0, y);
    reach(width - 1, y);
  }
  while (!waiting.empty()) {
    const auto [x, y] = waiting.front();
    waiting.pop_front();
    reach(x - 1, y);
    reach(x + 1, y);
    reach(x, y - 1);
    reach(x, y + 1);
  }
  return background;
}

}  // namespace

IconImage DrawIcon(const HexMap& picture, const std::array<uint32_t, 16>& colors, int margin,
                   int size) {
  assert(size > 0 && margin >= 0);
  IconImage icon{size, std::vector<uint8_t>(static_cast<std::size_t>(size * size * 4), 0)};
  const std::vector<bool> background = Background(picture);
  // The box starts inside out, so the first drawn pixel sets all four sides; right stays -1 when
  // nothing is drawn.
  int left = picture.width, top = picture.height, right = -1, bottom = -1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Attribute-0 pixels enclosed by the drawing are not background: they count here and are
      // painted with colors[0].
      if (background[static_cast<std::size_t>(y * picture.width + x)]) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return icon;

  // The square in picture pixels, its corner at (originX, originY); it may reach past the
  // picture, where all is clear.
  const int drawnWidth = right - left + 1, drawnHeight = bottom - top + 1;
  // A drawing 10 wide and 6 high at (3, 5) with margin 1 gives side 12 and origin (2, 2). An odd
  // spare pixel falls to the right or bottom.
  const int side = std::max(drawnWidth, drawnHeight) + 2 * margin;
  const int originX = left - (side - drawnWidth) / 2;
  const int originY = top - (side - drawnHeight) / 2;

  // Lengths are counted in 1/size of a picture pixel, so icon pixel i spans [i * side,
  // (i + 1) * side) and picture pixel p spans [p * size, (p + 1) * size): the overlaps are whole.
  auto overlap = [size, side](int iconPixel, int squarePixel) {
    // With side 12 and size 8, icon pixel 1 spans [12, 24); it overlaps square pixel 1, [8, 16),
    // by 4 and square pixel 2 by 8, together one side.
    const long low = std::max(long(iconPixel) * side, long(squarePixel) * size);
    const long high = std::min(long(iconPixel + 1) * side, long(squarePixel + 1) * size);
    return std::max(0L, high - low);
  };
  for (int iy = 0; iy < size; ++iy) {
    for (int ix = 0; ix < size; ++ix) {
      double covered = 0, alpha = 0, channel[3] = {0, 0, 0};
      // Starts at the first square row that touches this icon row and stops at the first one past
      // it; the columns below work alike.
      for (int sy = int(long(iy) * side / size); sy < side && sy * long(size) < (iy + 1L) * side;
           ++sy) {
        for (int sx = int(long(ix) * side / size); sx < side && sx * long(size) < (ix + 1L) * side;
             ++sx) {
          const double weight = double(overlap(ix, sx)) * double(overlap(iy, sy));
          // Counted before the skips, so clear pixels and those outside the picture lower the
          // alpha.
          covered += weight;
          const int px = originX + sx, py = originY + sy;
          if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
          if (background[static_cast<std::size_t>(py * picture.width + px)]) continue;
          const uint32_t rgb = colors[picture.At(px, py) & 15];
          alpha += weight;
          channel[0] += weight * double(rgb >> 16 & 0xFF);
          channel[1] += weight * double(rgb >> 8 & 0xFF);
          channel[2] += weight * double(rgb & 0xFF);
        }
      }
      // Nothing drawn here: the pixel stays all zero, and the division by alpha below is avoided.
      if (alpha == 0) continue;
      uint8_t* pixel = &icon.rgba[static_cast<std::size_t>((iy * size + ix) * 4)];
      // Dividing by the drawn weight, not the covered one, keeps clear pixels from darkening the
      // edge colours.
      for (int c = 0; c < 3; ++c)
        pixel[c] = uint8_t(std::lround(channel[c] / alpha));
      // With 36 of 144 drawn, 63.75 rounds to an alpha of 64.
      pixel[3] = uint8_t(std::lround(255 * alpha / covered));
    }
  }
  return icon;
}

}  // namespace sw::data
