#pragma once

#include <span>
#include <string_view>

#include "core/Editor.h"

namespace sw {

// Guarded transfer steps: a failure shows its box, sets ErrorFlag to 1 and returns normally.
void SaveImageBlock(Editor& editor, std::string_view name, const IntArray& array, int first,
                    int length);
// The guarded step of a save of several files as one (a set's description and its frames): all of
// them are written or, after the one failure box, none.
void SaveImageBlocks(Editor& editor, std::span<const Disk::MemoryImageWrite> files);
void LoadImageBlock(Editor& editor, std::string_view name, IntArray& array, int first);
void ShowLoadedFrame(Editor& editor, const IntArray& array);
// Whether the FrameImage at element 0 is at most 48 x 32 pixels, so that drawing it at the
// view's corner stays inside the view.
bool LoadedFrameFitsView(const IntArray& array);

// Header checks: 0 when the file passes, 1 when it is refused (after its box).
int CheckImageFileType(Editor& editor, int expected, std::string_view name);
int CheckImageLength(Editor& editor, int expected, std::string_view name);
int CheckSingleFrameSize(Editor& editor, std::string_view name);

}  // namespace sw
