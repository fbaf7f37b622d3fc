#pragma once

#include <string_view>

#include "core/Editor.h"

namespace sw {

// The text-mode message naming the file that failed to load; waits for a key, then returns.
void FatalExit(Editor& editor, std::string_view fileName);

}  // namespace sw
