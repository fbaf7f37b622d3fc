#pragma once

#include <string>
#include <string_view>

#include "core/Editor.h"
#include "formats/IntArray.h"

namespace sw {

// A frame set is written as two files: the frames file under the name the user types, and its
// ".SET" description beside it.

// Mode 1 sequential and mode 2 random choose their frames; mode 3 saves the `count` frames the
// caller captured, `arraySize` elements apart from element 0 of `frames`.
void SaveFrameSet(Editor& editor, int mode, int count, int arraySize, const IntArray& frames);
// Mode 1 places the set's frames in sequence from a chosen slot, mode 2 one by one where the user
// picks.
void LoadFrameSet(Editor& editor, int mode);

// The Disk menu's rows for the four set commands.
void SaveSequentialFrames(Editor& editor);
void SaveRandomFrames(Editor& editor);
void LoadSequentialFrames(Editor& editor);
void LoadRandomFrames(Editor& editor);

// The description's name for a frames file: the name up to its first "." (all of it when there is
// none), then ".SET".
std::string SetDescriptionName(std::string_view framesName);

}  // namespace sw
