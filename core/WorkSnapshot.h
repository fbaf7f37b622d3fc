#pragma once

#include <array>
#include <string>

#include "formats/IntArray.h"

namespace sw {

// The user's work at one moment, in a form that does not depend on which page is in view: the
// active frame as the picture of the whole actual-size view, every page as the picture of the
// storage area, the frame size, the palette and the user patterns. The page in view is noted
// beside it, so that putting work back can show the page the user saw.
struct WorkSnapshot {
  IntArray view;
  std::array<IntArray, 7> pages;  // [1..6], each kPageArraySize elements
  int currentPage = 1;
  int frameWidth = 48;
  int frameHeight = 32;
  std::array<int, 16> palette{};
  int programColorsInverted = 0;
  std::array<std::string, 49> patterns;
};

// The picture of an empty storage area, as a page array holds it.
IntArray EmptyPagePicture();

}  // namespace sw
