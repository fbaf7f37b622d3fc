#pragma once

#include <array>
#include <cstddef>

#include "screen/ScreenRects.h"

namespace sw {

// The parts of the screen drawn since a presenter last took them: a few rectangles rather than
// one bounding box, so that the four strips of a border stay four strips and a blinking cursor
// stays one cell. Drawing next to or over a kept rectangle grows it; a rectangle that would only
// grow by taking in much undrawn screen starts a new one, and when all are in use the new area
// joins the one it enlarges least.
class DrawnAreas {
 public:
  static constexpr std::size_t kMostAreas = 8;
  // Undrawn pixels a join may take in without counting as waste: a short gap between two tiles or
  // the corner a diagonal line leaves is cheaper to send than another rectangle.
  static constexpr long long kJoinSlack = 64;

  void Add(const ScreenRect& area);
  void Clear() { count_ = 0; }
  bool Empty() const { return count_ == 0; }
  std::size_t Count() const { return count_; }
  const ScreenRect* begin() const { return areas_.data(); }
  const ScreenRect* end() const { return areas_.data() + count_; }

 private:
  // Joins the area at `index` with every other one it now overlaps or nearly touches.
  void Settle(std::size_t index);
  void RemoveAt(std::size_t index);

  std::array<ScreenRect, kMostAreas> areas_{};
  std::size_t count_ = 0;
};

}  // namespace sw
