#pragma once

#include <string>

#include "core/Editor.h"

namespace sw {

// Everything between the title and the main screen: the fill patterns, the small images, the
// palettes, the ordinal names, the mouse and the shared state. False when a pattern file could
// not be loaded; failedFile then names it.
bool Initialise(Editor& editor, std::string& failedFile);
// The four 23 x 11 direction buttons, drawn and captured at the top-left corner of the screen.
void BuildDirectionButtons(Editor& editor);
// CursorBlock and ColorMarker, drawn and captured the same way; the screen is cleared after each.
void BuildCursorImages(Editor& editor);

}  // namespace sw
