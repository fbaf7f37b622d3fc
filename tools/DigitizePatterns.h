#pragma once

#include <string>

#include "core/Editor.h"
#include "screen/Screen.h"

namespace sw {

// The PatternTile of the 8 x 8 block of screen pixels whose top-left is (x, y): for each row its
// four plane bytes, plane k holding bit k of each pixel's attribute, bit 7 the leftmost pixel.
std::string DigitizePattern(const Screen& screen, int x, int y);

// Reads the 48 user patterns back from the board: pattern n is the block at slot n's top-left.
// Nothing else of a slot counts. The count runs on the prompt's second line.
void DigitizePatterns(Editor& editor);

}  // namespace sw
