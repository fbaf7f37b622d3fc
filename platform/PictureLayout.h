#pragma once

#include <cstdint>
#include <vector>

#include "platform/Pointer.h"
#include "screen/Screen.h"
#include "screen/ScreenRects.h"

namespace sw {

// Where the 640 x 350 picture sits in a platform's output (the window's pixels, the page's
// canvas): shown at 4:3, as on an EGA monitor, as large as fits and centred, with black bars on
// the other two sides.
struct PictureRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
PictureRect FitPicture(int outputWidth, int outputHeight);

// The screen pixel under a window pixel, clamped to the screen: a pointer over a bar reports
// the nearest edge of the picture.
struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};
ScreenPoint ToScreenPixel(const PictureRect& picture, int outputX, int outputY);

// The window pixels [first, last) that show screen pixels [from, to) of a `sourceLength`-pixel
// axis stretched over `outputLength` pixels with nearest sampling (output pixel o shows source
// pixel o * sourceLength / outputLength).
struct Span {
  int first = 0;
  int last = 0;
};
Span OutputSpan(int from, int to, int sourceLength, int outputLength);

// The screen as seen (0xRRGGBB row by row), stretched to `width` x `height` with nearest sampling
// exactly as ToScreenPixel maps an output pixel: each pixel shows the screen pixel it stands for,
// none blended.
std::vector<uint32_t> ShownPixels(const Screen& screen, int width, int height);

}  // namespace sw
