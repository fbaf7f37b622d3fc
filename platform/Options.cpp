// Placeholder bodies; each is replaced by the real command.
#include "platform/Platform.h"

namespace sw {

std::optional<PlatformOptions> ParsePlatformOptions([[maybe_unused]] int argc, [[maybe_unused]] char** argv, [[maybe_unused]] std::string& error) { return {}; }
std::string PlatformHelp() { return {}; }
std::string FindDataFolder([[maybe_unused]] const PlatformOptions& options, [[maybe_unused]] const char* argv0) { return {}; }

}  // namespace sw
