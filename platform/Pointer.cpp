#include "platform/Pointer.h"

namespace sw {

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
  if (column < 0 || column >= kPointerWidth || row < 0 || row >= kPointerHeight) return '.';
  return kPointerShape[row][column];
}

}  // namespace sw
