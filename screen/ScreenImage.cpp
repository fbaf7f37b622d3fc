#include <algorithm>
#include <array>

#include "screen/Screen.h"
#include "screen/ScreenBits.h"

namespace sw {
namespace {

using screen_bits::GatherPlane;
using screen_bits::Load;
using screen_bits::SpreadPlanes;
using screen_bits::Store;

constexpr uint64_t kAllFifteen = screen_bits::kLowBits * 15;

}  // namespace

bool Screen::GetImage(int x1, int y1, int x2, int y2, IntArray& array, int index) {
  const auto area = ViewportArea(x1, y1, x2, y2);
  if (!area) return false;
  const int left = area->x;
  const int top = area->y;
  const int width = area->width;
  const int height = area->height;
  if (index < 0 || static_cast<long long>(array.Size()) - index < ImageArraySize(width, height)) {
    return false;
  }
  SetFrameImageSize(array, index, {width, height});
  const int planeBytes = PlaneBytes(width);
  // The runs follow one another row by row, plane by plane, so they are written in one sweep.
  uint8_t* out = array.BytesToWrite(index + 2, ImageArraySize(width, height) - 2);
  const int wholeGroups = width / 8;
  for (int row = 0; row < height; ++row) {
    const uint8_t* pixels = pixels_.data() + (top + row) * kScreenWidth + left;
    for (int group = 0; group < planeBytes; ++group) {
      // The last group of a row may be short; its missing pixels load as 0, which leaves the
      // padding bits of every plane 0.
      const uint64_t word = group < wholeGroups ? Load(pixels + 8 * group, 8)
                                                : Load(pixels + 8 * group, width - 8 * group);
      for (int plane = 0; plane < 4; ++plane)
        out[plane * planeBytes + group] = GatherPlane(word, plane);
    }
    out += 4 * planeBytes;
  }
  return true;
}

bool Screen::PutImage(int x, int y, const IntArray& array, int index, PutAction action) {
  const auto size = CheckFrameImage(array, index);
  if (!size) return false;
  const int width = size->width;
  const int height = size->height;
  const int planeBytes = PlaneBytes(width);
  const auto area = PlacedArea(x, y, width, height);
  if (!area) return false;
  const int left = area->x;
  const int top = area->y;

  const auto* image = reinterpret_cast<const uint8_t*>(array.Elements().data() + index);
  const uint64_t flip = action == PutAction::Preset ? kAllFifteen : 0;
  const bool combine = action == PutAction::Xor;
  const int wholeGroups = width / 8;
  // Any bit set here is a pixel the picture changed.
  uint64_t changes = 0;
  for (int row = 0; row < height; ++row) {
    const uint8_t* planes = image + PlaneRunOffset(width, row, 0);
    uint8_t* pixels = pixels_.data() + (top + row) * kScreenWidth + left;
    const auto eight = [&](int group) {
      return SpreadPlanes(planes[group], planes[planeBytes + group], planes[2 * planeBytes + group],
                          planes[3 * planeBytes + group]) ^
             flip;
    };
    for (int group = 0; group < wholeGroups; ++group) {
      const uint64_t before = Load(pixels + 8 * group, 8);
      const uint64_t after = combine ? before ^ eight(group) : eight(group);
      changes |= after ^ before;
      Store(pixels + 8 * group, after, 8);
    }
    if (wholeGroups < planeBytes) {
      // Only the pixels inside the picture are stored, so padding bits never reach the screen.
      const int count = width - 8 * wholeGroups;
      const uint64_t before = Load(pixels + 8 * wholeGroups, count);
      uint64_t after = combine ? before ^ eight(wholeGroups) : eight(wholeGroups);
      after &= (uint64_t{1} << (8 * count)) - 1;
      changes |= after ^ before;
      Store(pixels + 8 * wholeGroups, after, count);
    }
  }
  if (changes != 0) Drew(left, top, width, height);
  return true;
}

}  // namespace sw
