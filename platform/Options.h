#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sw {

// How the platform layer is set up from the command line. The editor itself reads no arguments.
struct PlatformOptions {
  bool help = false;
  bool version = false;     // --version
  bool keys = false;        // --keys
  bool workFolder = false;  // --work-folder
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

// The folder holding the start-up data files when the current folder lacks them: --data-dir,
// else the executable's folder, else the data folder of an installation around the executable,
// else the data folder the build was made to install into.
std::string FindDataFolder(const PlatformOptions& options, const char* argv0);

// The folder the running executable lives in: /proc/self/exe, else what argv[0] names (looked up
// on PATH when it holds no slash). Empty when neither tells.
std::filesystem::path ExecutableFolder(const char* argv0);

// Where FindDataFolder looks besides --data-dir.
struct DataPlaces {
  std::filesystem::path executableFolder;
  // The installed data folder as seen from the installed executable's folder
  // ("../share/spritewerk"), so a prefix moved as a whole still finds its data.
  std::filesystem::path installedBesideExecutable;
  // The data folder named at build time; empty for a build that does not install.
  std::string installedFolder;
};

// The choice FindDataFolder makes, with what it depends on passed in: --data-dir when given, else
// the first of the executable's folder and the installed folder beside it that holds
// "SWTITLE1.SW", else `installedFolder` when not empty, else the executable's folder.
std::string ChooseDataFolder(const PlatformOptions& options, const DataPlaces& places);

}  // namespace sw
