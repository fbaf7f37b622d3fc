#pragma once

#include "core/Editor.h"

namespace sw {

// Asks for a path and a name and saves the active frame, as large as the frame size, to that file.
void SaveActiveFrame(Editor& editor);
// Asks for a path and a mask, lets the user pick a file from the list and makes the frame in it
// the active frame; a file that fails its checks leaves the active frame as it was.
void LoadSingleFrame(Editor& editor);

}  // namespace sw
