#pragma once

#include <array>
#include <string>

#include "formats/IntArray.h"

namespace sw {

struct Editor;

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

// The page in view is read from the screen, the others are copied from their page arrays. A page
// array that holds no picture yet (an editor that has not started up) counts as an empty page.
WorkSnapshot TakeWorkSnapshot(Editor& editor);

// The picture of an empty storage area, as a page array holds it.
IntArray EmptyPagePicture();

}  // namespace sw
