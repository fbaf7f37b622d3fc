#pragma once

#include <string>

#include "platform/Options.h"
#include "platform/Services.h"

namespace sw {

// What a window run has done so far, kept up to date while it runs (for measurements).
struct WindowStats {
  long presentedFrames = 0;  // presentations that sent changed pixels to the window
};

// Runs the editor in an SDL window and returns the exit status.
int RunWindow(const PlatformOptions& options, const std::string& dataFolder,
              const EditorEntry& editor);
// RunWindow, keeping `stats` (which may be null) up to date.
int RunWindowWithStats(const PlatformOptions& options, const std::string& dataFolder,
                       const EditorEntry& editor, WindowStats* stats);

}  // namespace sw
