#pragma once

#include <string>

#include "platform/Platform.h"

namespace sw {

// What a window run has done so far, kept up to date while it runs (for measurements).
struct WindowStats {
  long presentedFrames = 0;  // presentations that sent changed pixels to the window
};

// RunWindow, keeping `stats` (which may be null) up to date.
int RunWindowWithStats(const PlatformOptions& options, const std::string& dataFolder,
                       const EditorEntry& editor, WindowStats* stats);

}  // namespace sw
