#pragma once

#include <algorithm>

namespace sw {

// The screen's rectangles come in two forms. The drawing operations, the editor's regions and its
// click tests name a rectangle by its corners, both inclusive, as BASIC does; the records of what
// was drawn count pixels, so they keep a corner and a size, which makes joining and clipping
// plain arithmetic and lets an empty rectangle be told by its size.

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

// A rectangle of screen pixels, half open; empty when width or height is 0.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
  constexpr long long Area() const { return Empty() ? 0 : static_cast<long long>(width) * height; }
  constexpr bool Contains(const ScreenRect& other) const {
    return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
           other.y + other.height <= y + height;
  }
  bool operator==(const ScreenRect&) const = default;
};

// The smallest rectangle holding both; an empty one adds nothing.
constexpr ScreenRect Union(const ScreenRect& a, const ScreenRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x1 = std::min(a.x, b.x);
  const int y1 = std::min(a.y, b.y);
  const int x2 = std::max(a.x + a.width, b.x + b.width);
  const int y2 = std::max(a.y + a.height, b.y + b.height);
  return {x1, y1, x2 - x1, y2 - y1};
}

// The pixels both hold; empty when they do not overlap.
constexpr ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
  const int x1 = std::max(a.x, b.x);
  const int y1 = std::max(a.y, b.y);
  const int x2 = std::min(a.x + a.width, b.x + b.width);
  const int y2 = std::min(a.y + a.height, b.y + b.height);
  if (x2 <= x1 || y2 <= y1) return {};
  return {x1, y1, x2 - x1, y2 - y1};
}

}  // namespace sw
