#include "screen/DrawnAreas.h"

namespace sw {
namespace {

// The undrawn pixels the smallest rectangle holding both would add.
long long JoinWaste(const ScreenRect& a, const ScreenRect& b) {
  return Union(a, b).Area() - a.Area() - b.Area() + Intersect(a, b).Area();
}

}  // namespace

void DrawnAreas::Add(const ScreenRect& area) {
  if (area.Empty()) return;
  // Most drawing lands inside an area already kept (a fill, a line, a picture pixel by pixel), so
  // that is looked for before any join is weighed.
  for (std::size_t i = 0; i < count_; ++i) {
    if (areas_[i].Contains(area)) return;
  }
  std::size_t best = count_;
  long long bestWaste = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    const long long waste = JoinWaste(areas_[i], area);
    if (best == count_ || waste < bestWaste) {
      best = i;
      bestWaste = waste;
    }
  }
  if (best == count_ || (bestWaste > kJoinSlack && count_ < kMostAreas)) {
    areas_[count_++] = area;
    return;
  }
  areas_[best] = Union(areas_[best], area);
  Settle(best);
}

void DrawnAreas::Settle(std::size_t index) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < count_; ++i) {
      if (i == index || JoinWaste(areas_[index], areas_[i]) > kJoinSlack) continue;
      areas_[index] = Union(areas_[index], areas_[i]);
      RemoveAt(i);
      if (index > i) --index;
      joined = true;
      break;
    }
  }
}

void DrawnAreas::RemoveAt(std::size_t index) {
  for (std::size_t i = index + 1; i < count_; ++i)
    areas_[i - 1] = areas_[i];
  --count_;
}

}  // namespace sw
