/*
 * The arithmetic between the screen and the window's pixels, together with rectangle helpers and
 * the pointer's shape. FitPicture places a 4:3 picture in the output, ToScreenPixel goes from an
 * output pixel back to the screen, and OutputSpan goes from a stretch of the screen to the output.
 * The last two must round in matching ways, or a partial redraw would leave stale lines at its
 * edges.
 */
#include "window/SdlLayout.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "screen/Screen.h"

namespace sw {

PictureRect FitPicture(int outputWidth, int outputHeight) {
  PictureRect picture;
  if (outputWidth <= 0 || outputHeight <= 0) return picture;
  // Whichever side is relatively shorter decides the size; the other gets the bars.
  if (static_cast<long long>(outputWidth) * 3 <= static_cast<long long>(outputHeight) * 4) {
    // A 1000 x 1000 output gives 1000 x 750, with bars of 125 above and below.
    picture.width = outputWidth;
    picture.height = std::max(1, static_cast<int>(std::lround(outputWidth * 3.0 / 4.0)));
  } else {
    // A 1920 x 1080 output gives 1440 x 1080, with bars of 240 at the sides. The lower limit of 1
    // keeps a sliver of a window from rounding to an empty picture.
    picture.height = outputHeight;
    picture.width = std::max(1, static_cast<int>(std::lround(outputHeight * 4.0 / 3.0)));
  }
  // When the space left over is odd, the right or bottom bar gets the extra pixel.
  picture.x = (outputWidth - picture.width) / 2;
  picture.y = (outputHeight - picture.height) / 2;
  return picture;
}

namespace {

// Rounds down and holds the result within the source, so positions before or after the picture
// give its first or last pixel. The output length must not be zero; ToScreenPixel checks that
// beforehand.
int SourceOf(int output, int origin, int outputLength, int sourceLength) {
  const long long offset = output - origin;
  if (offset < 0) return 0;
  const long long source = offset * sourceLength / outputLength;
  return static_cast<int>(std::min<long long>(source, sourceLength - 1));
}

// The first output pixel whose nearest source pixel is at or after `source`.
int FirstOutputFor(int source, int sourceLength, int outputLength) {
  const long long numerator = static_cast<long long>(source) * outputLength;
  // Division rounded up, the inverse of the rounding down in SourceOf. From 640 to 1440, source 1
  // gives (1440 + 639) / 640 = 3: output 3 maps back to 1, while output 2 still maps to 0.
  return static_cast<int>((numerator + sourceLength - 1) / sourceLength);
}

}  // namespace

ScreenPoint ToScreenPixel(const PictureRect& picture, int outputX, int outputY) {
  if (picture.width <= 0 || picture.height <= 0) return {};
  return {SourceOf(outputX, picture.x, picture.width, kScreenWidth),
          SourceOf(outputY, picture.y, picture.height, kScreenHeight)};
}

// The span leaves out its end, and neighbouring stretches share a border, so they meet without gap
// or overlap. From 640 to 1440, 1 to 2 gives outputs 3 and 4; shrunk to 320 the same stretch is
// empty.
Span OutputSpan(int from, int to, int sourceLength, int outputLength) {
  assert(sourceLength > 0 && outputLength >= 0);
  from = std::clamp(from, 0, sourceLength);
  // Holding the end at or after the start turns a reversed range into an empty one.
  to = std::clamp(to, from, sourceLength);
  return {FirstOutputFor(from, sourceLength, outputLength),
          FirstOutputFor(to, sourceLength, outputLength)};
}

ScreenRect Union(const ScreenRect& a, const ScreenRect& b) {
  // An empty rectangle's position must not stretch the result.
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
  // Rectangles that merely touch at an edge share no pixel and count as apart.
  if (x2 <= x1 || y2 <= y1) return {};
  return {x1, y1, x2 - x1, y2 - y1};
}

// The smallest rectangle that holds every differing pixel, empty when there are none. Differences
// at (10, 5) and (20, 7) give x 10, y 5, width 11 and height 3.
ScreenRect ChangedArea(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
  assert(before.size() == after.size());
  assert(after.size() == static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  // Starting values lie beyond the opposite edges, so the first differing row replaces them all; a
  // bottom still at -1 means nothing differed.
  int top = kScreenHeight, bottom = -1, left = kScreenWidth, right = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    const uint8_t* a = before.data() + static_cast<std::ptrdiff_t>(y) * kScreenWidth;
    const uint8_t* b = after.data() + static_cast<std::ptrdiff_t>(y) * kScreenWidth;
    // Whole rows compare fast; only a row that differs is searched for its ends.
    if (std::memcmp(a, b, kScreenWidth) == 0) continue;
    top = std::min(top, y);
    bottom = y;
    int first = 0;
    // This scan and the one from the right need no bounds check, because the memcmp above proved
    // that the row holds a difference.
    while (a[first] == b[first])
      ++first;
    int last = kScreenWidth - 1;
    while (a[last] == b[last])
      --last;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (bottom < 0) return {};
  // All four limits are inclusive, hence the added 1.
  return {left, top, right - left + 1, bottom - top + 1};
}

namespace {

// Drawn for a screen whose pixels are about 1.37 times as tall as wide, so it is shorter than a
// square-pixel arrow and looks right once shown at 4:3.
constexpr const char* kPointerShape[kPointerHeight] = {
    "X.........",  //
    "XX........",  //
    "XWX.......",  //
    "XWWX......",  //
    "XWWWX.....",  //
    "XWWWWX....",  //
    "XWWWWWX...",  //
    "XWWWWWWX..",  //
    "XWWWWWWWX.",  //
    "XWWWWWXXXX",  //
    "XWWXWWX...",  //
    "XWX.XWWX..",  //
    "XX..XWWX..",  //
    "X....XWWX.",  //
    ".....XWWX.",  //
    "......XX..",  //
};

}  // namespace

char PointerPixel(int column, int row) {
  // Positions outside the shape count as transparent, which also guards the table below.
  if (column < 0 || column >= kPointerWidth || row < 0 || row >= kPointerHeight) return '.';
  return kPointerShape[row][column];
}

}  // namespace sw
