#pragma once

#include <string>

#include "platform/Options.h"
#include "platform/Services.h"

namespace sw {

// Runs the editor with no display under the options' script and returns the exit status.
int RunHeadless(const PlatformOptions& options, const std::string& dataFolder,
                const EditorEntry& editor);

}  // namespace sw
