// Placeholder body; replaced by the real runner.
#include "platform/Platform.h"

namespace sw {

int RunHeadless([[maybe_unused]] const PlatformOptions& options, [[maybe_unused]] const std::string& dataFolder, [[maybe_unused]] const EditorEntry& editor) { return 0; }

}  // namespace sw
