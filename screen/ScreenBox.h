#pragma once

namespace sw {

// An inclusive rectangle of screen pixels, (x1, y1)-(x2, y2), as the screen's drawing operations
// name their rectangles. The editor's regions are such boxes, so a region is named once and every
// operation and click test on it uses that name.
struct ScreenBox {
  int x1 = 0;
  int y1 = 0;
  int x2 = -1;
  int y2 = -1;

  constexpr int Width() const { return x2 - x1 + 1; }
  constexpr int Height() const { return y2 - y1 + 1; }
  constexpr bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  bool operator==(const ScreenBox&) const = default;
};

}  // namespace sw
