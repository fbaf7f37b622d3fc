#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sw {

// How the platform layer is set up from the command line. The editor itself reads no arguments.
struct PlatformOptions {
  bool help = false;
  bool headless = false;
  std::string scriptPath;                            // --script FILE
  std::vector<std::pair<char, std::string>> drives;  // --drive L=DIR, beside drive C
  double maxSeconds = 600;                           // --max-seconds S, virtual time
  std::string dataDir;                               // --data-dir DIR
  bool fullScreen = false;                           // --fullscreen
  int scale = 0;                                     // --scale N, 0 = fit the desktop
};

// Parses the options; on a bad one gives nothing and sets `error`.
std::optional<PlatformOptions> ParsePlatformOptions(int argc, char** argv, std::string& error);
std::string PlatformHelp();

// The folder holding the start-up data files: --data-dir, else beside the executable, else the
// installed data folder.
std::string FindDataFolder(const PlatformOptions& options, const char* argv0);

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
