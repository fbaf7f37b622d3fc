#pragma once

namespace sw {

// A rectangle of screen pixels, half open; empty when width or height is 0.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
  long long Area() const { return Empty() ? 0 : static_cast<long long>(width) * height; }
  bool Contains(const ScreenRect& other) const {
    return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
           other.y + other.height <= y + height;
  }
  bool operator==(const ScreenRect&) const = default;
};

ScreenRect Union(const ScreenRect& a, const ScreenRect& b);
ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b);

}  // namespace sw
