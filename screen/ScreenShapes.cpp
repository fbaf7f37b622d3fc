#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "screen/Screen.h"

namespace sw {

void Screen::DrawLine(int x1, int y1, int x2, int y2, int color) {
  const int attribute = Resolve(color);
  // Drawing always from the left end (the upper one for vertical lines) makes a line the same
  // pixels whichever way round its ends are given.
  if (x2 < x1 || (x2 == x1 && y2 < y1)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if (y1 == y2) {
    DrawRow(x1, x2, y1, attribute);
    return;
  }
  if (x1 == x2) {
    DrawColumn(x1, y1, y2, attribute);
    return;
  }
  long long x = x1;
  long long y = y1;
  const long long dx = static_cast<long long>(x2) - x1;
  const long long dy = std::llabs(static_cast<long long>(y2) - y1);
  const int stepY = y2 >= y1 ? 1 : -1;
  long long error = dx - dy;
  for (;;) {
    PlotWide(x, y, attribute);
    if (x == x2 && y == y2) break;
    const long long twice = 2 * error;
    if (twice > -dy) {
      error -= dy;
      ++x;
    }
    if (twice < dx) {
      error += dx;
      y += stepY;
    }
  }
}

void Screen::DrawBox(const ScreenBox& box, int color) {
  DrawLine(box.x1, box.y1, box.x2, box.y1, color);
  DrawLine(box.x2, box.y1, box.x2, box.y2, color);
  DrawLine(box.x2, box.y2, box.x1, box.y2, color);
  DrawLine(box.x1, box.y2, box.x1, box.y1, color);
}

// The pixels of a row are set in one sweep and recorded as one drawn area: the edit grid's cells,
// boxes and frames are drawn as rows, a pixel at a time otherwise.
void Screen::DrawRow(int x1, int x2, int y, int attribute) {
  const long long ay = viewY1_ + static_cast<long long>(y);
  if (ay < viewY1_ || ay > viewY2_) return;
  const long long left = std::max<long long>(viewX1_ + static_cast<long long>(x1), viewX1_);
  const long long right = std::min<long long>(viewX1_ + static_cast<long long>(x2), viewX2_);
  if (left > right) return;
  uint8_t* row = pixels_.data() + ay * kScreenWidth;
  long long first = -1;
  long long last = -1;
  for (long long x = left; x <= right; ++x) {
    if (row[x] == attribute) continue;
    row[x] = static_cast<uint8_t>(attribute);
    if (first < 0) first = x;
    last = x;
  }
  if (first >= 0) Drew(first, ay, last - first + 1, 1);
}

// A column is the same: the frame pick's box and the storage area's grid have sides of them.
void Screen::DrawColumn(int x, int y1, int y2, int attribute) {
  const long long ax = viewX1_ + static_cast<long long>(x);
  if (ax < viewX1_ || ax > viewX2_) return;
  const long long top = std::max<long long>(viewY1_ + static_cast<long long>(y1), viewY1_);
  const long long bottom = std::min<long long>(viewY1_ + static_cast<long long>(y2), viewY2_);
  if (top > bottom) return;
  long long first = -1;
  long long last = -1;
  for (long long y = top; y <= bottom; ++y) {
    uint8_t& pixel = pixels_[static_cast<std::size_t>(y * kScreenWidth + ax)];
    if (pixel == attribute) continue;
    pixel = static_cast<uint8_t>(attribute);
    if (first < 0) first = y;
    last = y;
  }
  if (first >= 0) Drew(ax, first, 1, last - first + 1);
}

void Screen::DrawEllipse(int x, int y, double radius, int color, double aspect) {
  if (!(radius >= 0) || !std::isfinite(radius) || !std::isfinite(aspect)) return;
  const double horizontal = aspect <= 1 ? radius : radius / aspect;
  const double vertical = aspect <= 1 ? radius * aspect : radius;
  // Radii beyond the range of BASIC integers would only slow the trace down.
  const auto whole = [](double r) { return std::clamp<long long>(std::llround(r), 0, 32767); };
  const long long rx = whole(horizontal);
  const long long ry = whole(vertical);
  const int attribute = Resolve(color);
  const auto plot4 = [&](long long dx, long long dy) {
    PlotWide(x + dx, y + dy, attribute);
    PlotWide(x - dx, y + dy, attribute);
    PlotWide(x + dx, y - dy, attribute);
    PlotWide(x - dx, y - dy, attribute);
  };
  // One quarter is traced from the top (0, ry) to the side (rx, 0), each step to whichever of the
  // right, lower or lower-right neighbour lies nearest the curve rx²y² + ry²x² = rx²ry². The path
  // moves one pixel at a time, so the mirrored quarters join into a closed outline.
  const long long a2 = rx * rx;
  const long long b2 = ry * ry;
  const auto off = [&](long long px, long long py) {
    return std::llabs(b2 * px * px + a2 * py * py - a2 * b2);
  };
  long long px = 0;
  long long py = ry;
  plot4(px, py);
  while (px < rx || py > 0) {
    if (px == rx) {
      --py;
    } else if (py == 0) {
      ++px;
    } else {
      const long long right = off(px + 1, py);
      const long long down = off(px, py - 1);
      const long long diagonal = off(px + 1, py - 1);
      if (diagonal <= right && diagonal <= down) {
        ++px;
        --py;
      } else if (right < down) {
        ++px;
      } else {
        --py;
      }
    }
    plot4(px, py);
  }
}

}  // namespace sw
