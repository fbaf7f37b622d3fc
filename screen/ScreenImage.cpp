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
constexpr int kMaxPlaneBytes = kScreenWidth / 8;

// Writes bytes into consecutive elements, low byte first.
class ByteWriter {
 public:
  ByteWriter(IntArray& array, int first) : array_(array), element_(first) {}
  void Put(uint8_t byte) {
    if (!high_) {
      low_ = byte;
    } else {
      array_[element_++] = static_cast<int16_t>(static_cast<uint16_t>(low_ | byte << 8));
    }
    high_ = !high_;
  }

 private:
  IntArray& array_;
  int element_;
  uint8_t low_ = 0;
  bool high_ = false;
};

}  // namespace

bool Screen::GetImage(int x1, int y1, int x2, int y2, IntArray& array, int index) {
  const long long left = static_cast<long long>(viewX1_) + std::min(x1, x2);
  const long long right = static_cast<long long>(viewX1_) + std::max(x1, x2);
  const long long top = static_cast<long long>(viewY1_) + std::min(y1, y2);
  const long long bottom = static_cast<long long>(viewY1_) + std::max(y1, y2);
  if (!InViewport(left, top) || !InViewport(right, bottom)) return false;
  const int width = static_cast<int>(right - left + 1);
  const int height = static_cast<int>(bottom - top + 1);
  if (index < 0 || static_cast<long long>(array.Size()) - index < ImageArraySize(width, height)) {
    return false;
  }
  SetFrameImageSize(array, index, {width, height});
  const int planeBytes = PlaneBytes(width);
  // The runs follow one another row by row, plane by plane, so they are written in one sweep.
  ByteWriter writer(array, index + PlaneRunOffset(width, 0, 0) / 2);
  std::array<std::array<uint8_t, kMaxPlaneBytes>, 4> planes;
  for (int row = 0; row < height; ++row) {
    const uint8_t* pixels = pixels_.data() + (top + row) * kScreenWidth + left;
    for (int group = 0; group < planeBytes; ++group) {
      // The last group of a row may be short; its missing pixels load as 0, which leaves the
      // padding bits of every plane 0.
      const uint64_t word = Load(pixels + 8 * group, std::min(8, width - 8 * group));
      for (int plane = 0; plane < 4; ++plane)
        planes[plane][group] = GatherPlane(word, plane);
    }
    for (const auto& plane : planes) {
      for (int group = 0; group < planeBytes; ++group)
        writer.Put(plane[group]);
    }
  }
  return true;
}

bool Screen::PutImage(int x, int y, const IntArray& array, int index, PutAction action) {
  const auto size = CheckFrameImage(array, index);
  if (!size) return false;
  const int width = size->width;
  const int height = size->height;
  const int planeBytes = PlaneBytes(width);
  const long long left = static_cast<long long>(viewX1_) + x;
  const long long top = static_cast<long long>(viewY1_) + y;
  if (!InViewport(left, top) || !InViewport(left + width - 1, top + height - 1)) return false;

  const auto* image = reinterpret_cast<const uint8_t*>(array.Elements().data() + index);
  bool changed = false;
  for (int row = 0; row < height; ++row) {
    const uint8_t* planes = image + PlaneRunOffset(width, row, 0);
    uint8_t* pixels = pixels_.data() + (top + row) * kScreenWidth + left;
    for (int group = 0; group < planeBytes; ++group) {
      // Only the pixels inside the picture are stored, so padding bits never reach the screen.
      const int count = std::min(8, width - 8 * group);
      const uint64_t source =
          SpreadPlanes(planes[group], planes[planeBytes + group], planes[2 * planeBytes + group],
                       planes[3 * planeBytes + group]);
      const uint64_t before = Load(pixels + 8 * group, count);
      uint64_t after = source;
      if (action == PutAction::Preset) after = source ^ kAllFifteen;
      if (action == PutAction::Xor) after = before ^ source;
      after &= count == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * count)) - 1;
      changed = changed || after != before;
      Store(pixels + 8 * group, after, count);
    }
  }
  if (changed) Drew(left, top, width, height);
  return true;
}

}  // namespace sw
