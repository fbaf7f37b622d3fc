/*
 * Fits the picture into an output and maps pixels between the two in both directions. Going from
 * output to screen rounds down; going from a screen range to output pixels rounds up, so the two
 * agree at each boundary. ShownPixels uses the first mapping to build a whole stretched picture.
 */
#include "platform/PictureLayout.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "screen/ScreenAsSeen.h"

namespace sw {

PictureRect FitPicture(int outputWidth, int outputHeight) {
  PictureRect picture;
  // The zero size returned here is what ToScreenPixel tests for before it divides.
  if (outputWidth <= 0 || outputHeight <= 0) return picture;
  // Whichever side is relatively shorter decides the size; the other gets the bars.
  if (static_cast<long long>(outputWidth) * 3 <= static_cast<long long>(outputHeight) * 4) {
    // An output of 800 x 800 comes here, as 2400 <= 3200: the picture is 800 x 600, with y = 100
    // below.
    picture.width = outputWidth;
    picture.height = std::max(1, static_cast<int>(std::lround(outputWidth * 3.0 / 4.0)));
  } else {
    picture.height = outputHeight;
    picture.width = std::max(1, static_cast<int>(std::lround(outputHeight * 4.0 / 3.0)));
  }
  picture.x = (outputWidth - picture.width) / 2;
  picture.y = (outputHeight - picture.height) / 2;
  return picture;
}

namespace {

int SourceOf(int output, int origin, int outputLength, int sourceLength) {
  const long long offset = output - origin;
  if (offset < 0) return 0;
  // The long long offset keeps the product from overflowing an int.
  const long long source = offset * sourceLength / outputLength;
  return static_cast<int>(std::min<long long>(source, sourceLength - 1));
}

// The first output pixel whose nearest source pixel is at or after `source`.
int FirstOutputFor(int source, int sourceLength, int outputLength) {
  // Rounded up: row 1 of 350 over 525 pixels starts at 2, as output 1 still shows 350 / 525 = 0
  // and output 2 shows 700 / 525 = 1.
  const long long numerator = static_cast<long long>(source) * outputLength;
  return static_cast<int>((numerator + sourceLength - 1) / sourceLength);
}

}  // namespace

ScreenPoint ToScreenPixel(const PictureRect& picture, int outputX, int outputY) {
  if (picture.width <= 0 || picture.height <= 0) return {};
  return {SourceOf(outputX, picture.x, picture.width, kScreenWidth),
          SourceOf(outputY, picture.y, picture.height, kScreenHeight)};
}

Span OutputSpan(int from, int to, int sourceLength, int outputLength) {
  assert(sourceLength > 0 && outputLength >= 0);
  from = std::clamp(from, 0, sourceLength);
  // `from` is clamped first and is the lower bound here, so a reversed range becomes an empty one.
  to = std::clamp(to, from, sourceLength);
  return {FirstOutputFor(from, sourceLength, outputLength),
          FirstOutputFor(to, sourceLength, outputLength)};
}

std::vector<uint32_t> ShownPixels(const Screen& screen, int width, int height) {
  const std::vector<uint32_t> seen = ScreenAsSeen(screen);
  const PictureRect picture{0, 0, width, height};
  // The column mapping is the same for each row, so it is worked out once.
  std::vector<int> columns(static_cast<std::size_t>(std::max(width, 0)));
  for (int x = 0; x < width; ++x)
    columns[static_cast<std::size_t>(x)] = ToScreenPixel(picture, x, 0).x;
  std::vector<uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0));
  for (int y = 0; y < height; ++y) {
    const int row = ToScreenPixel(picture, 0, y).y;
    for (int column : columns)
      pixels.push_back(seen[static_cast<std::size_t>(row * kScreenWidth + column)]);
  }
  return pixels;
}

}  // namespace sw
