#pragma once

#include <string>
#include <string_view>

#include "core/Editor.h"

namespace sw {

// The title screen until a key ends its border animation. False when a title file could not be
// loaded; failedFile then names it.
bool ShowTitleScreen(Editor& editor, std::string& failedFile);
// Loads one title file with its header check and its ten test draws; true on success.
bool LoadTitleImages(Editor& editor, std::string_view name, int imageCount, int integersPerImage,
                     IntArray& destination);

}  // namespace sw
