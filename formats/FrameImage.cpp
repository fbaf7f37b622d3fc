/*
 * Converts pictures between one attribute per pixel and the four-plane layout held in an IntArray.
 * Decoding checks the size words and the array's length first and returns a refusal for bad data,
 * while misuse of FramePixels aborts the program. Encoding writes the size words, then each plane
 * run at the offset PlaneRunOffset gives, which decoding uses as well.
 */
#include "formats/FrameImage.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace sw {

namespace {

[[noreturn]] void Stop(const char* what, int a, int b) {
  std::fprintf(stderr, "FramePixels: %s %d, %d\n", what, a, b);
  std::abort();
}

bool IsImageSize(int width, int height) {
  return width >= 1 && width <= kMostImageSize.width && height >= 1 &&
         height <= kMostImageSize.height;
}

}  // namespace

const char* RefusalName(FrameImageRefusal refusal) {
  switch (refusal) {
    case FrameImageRefusal::NoSizeWords:
      return "no size words";
    case FrameImageRefusal::NoPixels:
      return "no pixels";
    case FrameImageRefusal::TooLarge:
      return "too large";
    case FrameImageRefusal::PixelsPastEnd:
      return "pixels past the end of the array";
  }
  return "unknown refusal";
}

Result<FrameImageSize, FrameImageRefusal> CheckFrameImage(const IntArray& array, int first,
                                                          FrameImageSize most) {
  // This comes before the elements are read, because IntArray aborts on an index outside it.
  // BytesFrom gives 0 for a start past the end, so that is refused here too.
  if (first < 0 || array.BytesFrom(first) < 4) return FrameImageRefusal::NoSizeWords;
  // The unsigned cast makes an element of -1 a width of 65535, which is then refused as too large.
  const FrameImageSize size{static_cast<uint16_t>(array[first]),
                            static_cast<uint16_t>(array[first + 1])};
  if (size.width == 0 || size.height == 0) return FrameImageRefusal::NoPixels;
  // IsImageSize holds the 640 x 350 limit even when the caller passes a larger `most`.
  if (size.width > most.width || size.height > most.height ||
      !IsImageSize(size.width, size.height)) {
    return FrameImageRefusal::TooLarge;
  }
  // Width and height are 16-bit, so the product stays far inside a long long.
  if (array.BytesFrom(first) < 4 + 4LL * PlaneBytes(size.width) * size.height) {
    // A 48 x 32 picture needs 4 + 4 * 6 * 32 = 772 bytes, so 385 elements from `first` are refused
    // and 386 pass.
    return FrameImageRefusal::PixelsPastEnd;
  }
  return size;
}

void SetFrameImageSize(IntArray& array, int first, FrameImageSize size) {
  array[first] = static_cast<int16_t>(size.width);
  array[first + 1] = static_cast<int16_t>(size.height);
}

// The vector is built before the other constructor can check the size, so a bad size makes an
// empty one here and the program stops there, without a huge or negative allocation.
FramePixels::FramePixels(int width, int height)
    : FramePixels(width, height,
                  std::vector<uint8_t>(
                      IsImageSize(width, height) ? static_cast<std::size_t>(width) * height : 0)) {}

FramePixels::FramePixels(int width, int height, std::vector<uint8_t> attributes)
    : width_(width), height_(height), attributes_(std::move(attributes)) {
  if (!IsImageSize(width, height)) Stop("no FrameImage has the size", width, height);
  if (attributes_.size() != static_cast<std::size_t>(width) * height) {
    Stop("attributes do not match the size", width, height);
  }
  // Together with the check in Set, this keeps each stored attribute within four bits, one for
  // each plane.
  for (uint8_t attribute : attributes_) {
    if (attribute > 15) Stop("attribute outside 0..15 in a picture of", width, height);
  }
}

void FramePixels::Set(int x, int y, int attribute) {
  if (attribute < 0 || attribute > 15) Stop("attribute outside 0..15 at", x, y);
  attributes_[Checked(x, y)] = static_cast<uint8_t>(attribute);
}

std::size_t FramePixels::Checked(int x, int y) const {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) Stop("pixel outside the picture at", x, y);
  return static_cast<std::size_t>(y) * width_ + x;
}

void EncodeFrameImage(const FramePixels& pixels, IntArray& array, int first) {
  const int width = pixels.Width();
  SetFrameImageSize(array, first, pixels.Size());
  for (int row = 0; row < pixels.Height(); ++row) {
    for (int plane = 0; plane < 4; ++plane) {
      // For width 10, row 1 and plane 2 the run starts at byte 4 + (4 + 2) * 2 = 16.
      const int run = PlaneRunOffset(width, row, plane);
      for (int b = 0; b < PlaneBytes(width); ++b) {
        uint8_t bits = 0;
        // At width 10 the second byte takes only pixels 8 and 9, and its other six bits stay 0.
        // Attribute 5 at pixel 9 sets 0x40 in planes 0 and 2.
        for (int bit = 0; bit < 8 && 8 * b + bit < width; ++bit) {
          if (pixels.At(8 * b + bit, row) >> plane & 1) bits |= static_cast<uint8_t>(0x80 >> bit);
        }
        array.SetByte(first, run + b, bits);
      }
    }
  }
}

IntArray EncodeFrameImage(const FramePixels& pixels) {
  IntArray array(ImageArraySize(pixels.Width(), pixels.Height()));
  EncodeFrameImage(pixels, array, 0);
  return array;
}

Result<FramePixels, FrameImageRefusal> DecodeFrameImage(const IntArray& array, int first,
                                                        FrameImageSize most) {
  // Once this passes, the plane bytes read below lie inside the array and the size suits
  // FramePixels, so neither can abort.
  const auto size = CheckFrameImage(array, first, most);
  if (!size) return size.Why();
  FramePixels pixels(size->width, size->height);
  for (int row = 0; row < size->height; ++row) {
    for (int b = 0; b < PlaneBytes(size->width); ++b) {
      // The four plane bytes of eight pixels, read once for all eight.
      std::array<uint8_t, 4> planes{};
      for (int plane = 0; plane < 4; ++plane)
        planes[plane] = array.Byte(first, PlaneRunOffset(size->width, row, plane) + b);
      for (int bit = 0; bit < 8 && 8 * b + bit < size->width; ++bit) {
        int attribute = 0;
        for (int plane = 0; plane < 4; ++plane) {
          if (planes[plane] & (0x80 >> bit)) attribute |= 1 << plane;
        }
        pixels.Set(8 * b + bit, row, attribute);
      }
    }
  }
  return pixels;
}

}  // namespace sw
