#pragma once

#include "core/Editor.h"

namespace sw {

// Stamps a text of up to six characters, typed in a chosen colour, into the frame as often as the
// user places it: eight pixels a character in the screen font, its bottom row and the last
// character's rightmost column left out, its background transparent. An empty text ends the
// command at once.
void AddTextCharacters(Editor& editor);

}  // namespace sw
