#include <algorithm>
#include <vector>

#include "screen/Screen.h"
#include "screen/ScreenBits.h"

namespace sw {

template <typename ColorAt>
void Screen::FillRegion(int x, int y, int border, ColorAt colorAt) {
  const long long startX = static_cast<long long>(viewX1_) + x;
  const long long startY = static_cast<long long>(viewY1_) + y;
  if (!InViewport(startX, startY)) return;
  const auto pixelIndex = [](int px, int py) {
    return static_cast<std::size_t>(py * kScreenWidth + px);
  };
  if (pixels_[pixelIndex(static_cast<int>(startX), static_cast<int>(startY))] == border) return;

  // Painted pixels are marked, and a pixel joins the region only while unmarked, so the region is
  // the one the screen showed before the fill, whatever colours the fill itself lays down. Each
  // fill marks with a number of its own, so the marks of earlier fills need no clearing but once
  // every 255 fills.
  if (fillMarks_.size() != pixels_.size() || fillMark_ == 255) {
    fillMarks_.assign(pixels_.size(), 0);
    fillMark_ = 0;
  }
  const uint8_t mark = ++fillMark_;
  fillSeeds_.clear();
  fillSeeds_.emplace_back(static_cast<int>(startX), static_cast<int>(startY));
  const auto open = [&](int px, int py) {
    const std::size_t index = pixelIndex(px, py);
    return fillMarks_[index] != mark && pixels_[index] != border;
  };
  bool changed = false;
  int drawnLeft = viewX2_, drawnRight = viewX1_, drawnTop = viewY2_, drawnBottom = viewY1_;
  while (!fillSeeds_.empty()) {
    const auto [seedX, row] = fillSeeds_.back();
    fillSeeds_.pop_back();
    if (!open(seedX, row)) continue;
    int left = seedX;
    while (left > viewX1_ && open(left - 1, row))
      --left;
    int right = seedX;
    while (right < viewX2_ && open(right + 1, row))
      ++right;
    drawnLeft = std::min(drawnLeft, left);
    drawnRight = std::max(drawnRight, right);
    drawnTop = std::min(drawnTop, row);
    drawnBottom = std::max(drawnBottom, row);
    for (int px = left; px <= right; ++px) {
      const std::size_t index = pixelIndex(px, row);
      fillMarks_[index] = mark;
      const auto color = static_cast<uint8_t>(colorAt(px, row));
      changed = changed || pixels_[index] != color;
      pixels_[index] = color;
    }
    // One seed for each run of open pixels on the rows above and below the span.
    for (int next : {row - 1, row + 1}) {
      if (next < viewY1_ || next > viewY2_) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool isOpen = open(px, next);
        if (isOpen && !inRun) fillSeeds_.emplace_back(px, next);
        inRun = isOpen;
      }
    }
  }
  if (changed) Drew(drawnLeft, drawnTop, drawnRight - drawnLeft + 1, drawnBottom - drawnTop + 1);
}

void Screen::FloodFill(int x, int y, int fill, int border) {
  const int color = fill & 15;
  FillRegion(x, y, border & 15, [color](int, int) { return color; });
}

void Screen::TileFill(int x, int y, std::string_view tile, int border) {
  const int rows = static_cast<int>(tile.size() / 4);
  if (rows == 0) return;
  // Each tile row as eight pixels, so a pixel's colour is one byte of its row's word.
  std::vector<uint64_t> patterns(static_cast<std::size_t>(rows));
  for (int row = 0; row < rows; ++row) {
    const auto plane = [&](int k) {
      return static_cast<uint8_t>(tile[static_cast<std::size_t>(4 * row + k)]);
    };
    patterns[static_cast<std::size_t>(row)] =
        screen_bits::SpreadPlanes(plane(0), plane(1), plane(2), plane(3));
  }
  FillRegion(x, y, border & 15, [&patterns, rows](int px, int py) {
    return static_cast<int>(patterns[static_cast<std::size_t>(py % rows)] >> (8 * (px % 8)) & 0xFF);
  });
}

}  // namespace sw
