#pragma once

namespace sw {

// The arrow pointer every platform with a mouse draws over the screen, in screen pixels: 'X'
// outline (black), 'W' body (white), '.' clear. Its hot spot is the top-left pixel.
inline constexpr int kPointerWidth = 10;
inline constexpr int kPointerHeight = 16;
char PointerPixel(int column, int row);

}  // namespace sw
