/*
 * Copies a rectangle of the screen into an integer array and back, at two pixels to a byte. The
 * array holds the width and height in two elements, then the packed rows, each starting on a fresh
 * byte. Both directions move eight pixels at a time through 64-bit words and then finish the rest
 * of the row, so they must agree on the order of the halves and on the row length.
 */
#include <algorithm>
#include <cstring>

#include "screen/Screen.h"
#include "screen/ScreenBits.h"

namespace sw {
namespace {

using screen_bits::Load;
using screen_bits::Store;

// Eight pixels of a word (one to a byte, each 0-15) as four bytes, two pixels to a byte with the
// left one in the low half; and back.
uint32_t PackPixels(uint64_t word) {
  // Each step closes half the gaps: pixels 1 to 8 go from 0x0807060504030201 to
  // 0x0087006500430021, then 0x0000876500004321, then 0x87654321. A pixel above 15 would spill
  // into its neighbour.
  word = (word | word >> 4) & 0x00FF00FF00FF00FFULL;
  word = (word | word >> 8) & 0x0000FFFF0000FFFFULL;
  return static_cast<uint32_t>(word | word >> 16);
}

uint64_t UnpackPixels(uint32_t packed) {
  uint64_t word = packed;
  word = (word | word << 16) & 0x0000FFFF0000FFFFULL;
  word = (word | word << 8) & 0x00FF00FF00FF00FFULL;
  return (word | word << 4) & 0x0F0F0F0F0F0F0F0FULL;
}

int RowBytes(int width) {
  return (width + 1) / 2;
}

}  // namespace

bool Screen::SavePixels(int x1, int y1, int x2, int y2, IntArray& array, int index) {
  const auto area = ViewportArea(x1, y1, x2, y2);
  if (!area) return false;
  const int left = area->x;
  const int top = area->y;
  const int width = area->width;
  const int height = area->height;
  const int size = SavedPixelsSize(width, height);
  // Checked before the size is written, so a refused save leaves the array untouched.
  if (index < 0 || static_cast<long long>(array.Size()) - index < size) return false;
  SetFrameImageSize(array, index, {width, height});
  uint8_t* out = array.BytesToWrite(index + 2, size - 2);
  const int rowBytes = RowBytes(width);
  for (int row = 0; row < height; ++row) {
    const uint8_t* pixels = pixels_.data() + (top + row) * kScreenWidth + left;
    int x = 0;
    for (; x + 8 <= width; x += 8) {
      const uint32_t packed = PackPixels(Load(pixels + x, 8));
      std::memcpy(out + x / 2, &packed, 4);
    }
    for (; x < width; x += 2) {
      // With an odd width the last byte is half used: width 13 takes 7 bytes, the last with 0 in
      // its high half.
      const int right = x + 1 < width ? pixels[x + 1] : 0;
      out[x / 2] = static_cast<uint8_t>(pixels[x] | right << 4);
    }
    out += rowBytes;
  }
  return true;
}

bool Screen::RestorePixels(int x, int y, const IntArray& array, int index) {
  if (index < 0 || array.Size() - index < 2) return false;
  const int width = static_cast<uint16_t>(array[index]);
  const int height = static_cast<uint16_t>(array[index + 1]);
  // The size comes from the array's contents, so it is bounded before the needed room is worked
  // out from it.
  if (width < 1 || width > kScreenWidth || height < 1 || height > kScreenHeight) return false;
  if (array.Size() - index < SavedPixelsSize(width, height)) return false;
  const auto area = PlacedArea(x, y, width, height);
  if (!area) return false;
  const int left = area->x;
  const int top = area->y;

  const auto* in = reinterpret_cast<const uint8_t*>(array.Elements().data() + index + 2);
  const int rowBytes = RowBytes(width);
  bool changed = false;
  for (int row = 0; row < height; ++row) {
    uint8_t* pixels = pixels_.data() + (top + row) * kScreenWidth + left;
    int px = 0;
    for (; px + 8 <= width; px += 8) {
      uint32_t packed = 0;
      std::memcpy(&packed, in + px / 2, 4);
      const uint64_t after = UnpackPixels(packed);
      // The comparison must come before the store, which overwrites the old pixels.
      changed = changed || after != Load(pixels + px, 8);
      Store(pixels + px, after, 8);
    }
    for (; px < width; ++px) {
      const auto pixel = static_cast<uint8_t>(px % 2 == 0 ? in[px / 2] & 15 : in[px / 2] >> 4);
      changed = changed || pixel != pixels[px];
      pixels[px] = pixel;
    }
    in += rowBytes;
  }
  if (changed) Drew(left, top, width, height);
  return true;
}

}  // namespace sw
