#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace sw {

// The folder the running executable lives in: /proc/self/exe, else what argv[0] names (looked up
// on PATH when it holds no slash). Empty when neither tells.
std::filesystem::path ExecutableFolder(const char* argv0);

// The choice FindDataFolder makes, with what it depends on passed in: --data-dir when given, else
// the executable's folder when it holds "SWTITLE1.SW", else `installedFolder` when not empty,
// else the executable's folder.
std::string ChooseDataFolder(const PlatformOptions& options,
                             const std::filesystem::path& executableFolder,
                             std::string_view installedFolder);

}  // namespace sw
