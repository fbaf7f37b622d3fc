/*
 * Joins and clips half-open rectangles by turning them into edge coordinates and the result back
 * into a corner and a size.
 */
#include "screen/ScreenRect.h"

#include <algorithm>

namespace sw {

ScreenRect Union(const ScreenRect& a, const ScreenRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x1 = std::min(a.x, b.x);
  const int y1 = std::min(a.y, b.y);
  const int x2 = std::max(a.x + a.width, b.x + b.width);
  const int y2 = std::max(a.y + a.height, b.y + b.height);
  return {x1, y1, x2 - x1, y2 - y1};
}

ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
  const int x1 = std::max(a.x, b.x);
  const int y1 = std::max(a.y, b.y);
  const int x2 = std::min(a.x + a.width, b.x + b.width);
  const int y2 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that merely touch, such as x 0-8 and 8-16, give x2 == x1 and share no pixel.
  if (x2 <= x1 || y2 <= y1) return {};
  return {x1, y1, x2 - x1, y2 - y1};
}

}  // namespace sw
