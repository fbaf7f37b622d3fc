#pragma once

#include "core/Editor.h"

namespace sw {

// One waiting key: a command-bar letter opens its menu, G and P get and put, PgUp and PgDn turn
// the page, the cursor keys move the cursor, "<" and ">" step the colour.
void HandleKey(Editor& editor);
// The presses since the last pass: the right button moves the cursor in the edit grid, the left
// button draws there or runs the command of the region it pressed.
void HandleMouse(Editor& editor);

}  // namespace sw
