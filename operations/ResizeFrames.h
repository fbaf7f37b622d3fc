#pragma once

#include "core/Editor.h"

namespace sw {

// Asks for a new frame width (1-48) and height (1-32), after a Yes to its explanation, and crops
// or pads the active frame to it. Stored frames keep their pixels; from then on a slot is read at
// the new size from its top-left corner.
void ResizeFrames(Editor& editor);

}  // namespace sw
