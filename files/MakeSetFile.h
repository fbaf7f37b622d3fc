#pragma once

#include "core/Editor.h"

namespace sw {

// Writes a ".SET" description for frames made elsewhere from the figures the user types: the
// number of frames, their size, the array size and the palette.
void MakeSetFile(Editor& editor);

}  // namespace sw
