#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/IntArray.h"
#include "formats/Result.h"

namespace sw {

// A FrameImage is the screen-image layout that GET produces and PUT consumes, kept in an IntArray
// from any element on. As bytes from that element (words little-endian):
//
//   0   width in pixels, 16-bit unsigned (1 to 640)
//   2   height in rows, 16-bit unsigned (1 to 350)
//   4   the rows from top to bottom, each four runs of PlaneBytes(width) bytes: plane 0 first,
//       then planes 1, 2 and 3. Plane k carries bit k of each pixel's attribute (0-15); within
//       a byte the most significant bit is the leftmost pixel. The bits past the right edge in
//       the last byte of a run are 0 when written and ignored when read.
//
// A frame of the editor is a FrameImage of at most kMostFrameSize.

struct FrameImageSize {
  int width = 0;
  int height = 0;
  bool operator==(const FrameImageSize&) const = default;
};

inline constexpr FrameImageSize kMostImageSize{640, 350};
inline constexpr FrameImageSize kMostFrameSize{48, 32};

// The bytes of one plane run of a row: floor((w + 7) / 8).
constexpr int PlaneBytes(int width) {
  return (width + 7) / 8;
}
// The bytes of a FrameImage of w x h, size words included; always even.
constexpr int FrameImageBytes(int width, int height) {
  return 4 + 4 * PlaneBytes(width) * height;
}
// The number of 16-bit elements a FrameImage of w x h occupies. 386 for 48 x 32.
constexpr int ImageArraySize(int width, int height) {
  return FrameImageBytes(width, height) / 2;
}
// Where the run of `plane` in `row` starts, in bytes from the start of the FrameImage.
constexpr int PlaneRunOffset(int width, int row, int plane) {
  return 4 + (4 * row + plane) * PlaneBytes(width);
}

enum class FrameImageRefusal {
  NoSizeWords,    // the array ends before the width and height words, or `first` lies outside it
  NoPixels,       // the width or the height is 0
  TooLarge,       // the width or the height is beyond the limit the caller allows
  PixelsPastEnd,  // the array ends before the last plane run the size words call for
};
const char* RefusalName(FrameImageRefusal refusal);

// The size words of the FrameImage at element `first`, when the picture they describe is at
// least 1 x 1, at most `most` (and never beyond 640 x 350), and held in full by the array.
Result<FrameImageSize, FrameImageRefusal> CheckFrameImage(const IntArray& array, int first,
                                                          FrameImageSize most = kMostImageSize);
// Writes the size words at element `first`.
void SetFrameImageSize(IntArray& array, int first, FrameImageSize size);

// A picture as one attribute (0-15) per pixel, row by row: the FrameImage for code that reads or
// makes pictures without a screen. Access is checked: a pixel outside the picture, or an
// attribute outside 0-15, is a programming error and stops the program.
class FramePixels {
 public:
  // All pixels 0. The size must be one a FrameImage can have: 1 to 640 x 1 to 350.
  FramePixels(int width, int height);
  // `attributes` holds width x height values, row by row.
  FramePixels(int width, int height, std::vector<uint8_t> attributes);

  int Width() const { return width_; }
  int Height() const { return height_; }
  FrameImageSize Size() const { return {width_, height_}; }
  uint8_t At(int x, int y) const { return attributes_[Checked(x, y)]; }
  void Set(int x, int y, int attribute);
  const std::vector<uint8_t>& Attributes() const { return attributes_; }

  bool operator==(const FramePixels&) const = default;

 private:
  std::size_t Checked(int x, int y) const;

  int width_;
  int height_;
  std::vector<uint8_t> attributes_;
};

// Writes the picture as a FrameImage from element `first`; the array must hold
// ImageArraySize(width, height) elements from there.
void EncodeFrameImage(const FramePixels& pixels, IntArray& array, int first);
// The picture as an array of exactly ImageArraySize(width, height) elements.
IntArray EncodeFrameImage(const FramePixels& pixels);
// The picture of the FrameImage at element `first`, refused as CheckFrameImage refuses it.
Result<FramePixels, FrameImageRefusal> DecodeFrameImage(const IntArray& array, int first,
                                                        FrameImageSize most = kMostImageSize);

}  // namespace sw
