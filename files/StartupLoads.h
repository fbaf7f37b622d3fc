#pragma once

#include "core/Editor.h"

namespace sw {

// The start-up loads; false when the file is missing or unreadable (the caller ends the program).
bool LoadPatternLibrary(Editor& editor);
bool LoadUserPatterns(Editor& editor);

}  // namespace sw
