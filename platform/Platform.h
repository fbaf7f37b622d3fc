#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Services.h"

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

// Runs the editor in an SDL window, or with no display under a script. Both return the exit status.
int RunWindow(const PlatformOptions& options, const std::string& dataFolder,
              const EditorEntry& editor);
int RunHeadless(const PlatformOptions& options, const std::string& dataFolder,
                const EditorEntry& editor);

}  // namespace sw
