/*
 * Turns the command line into a PlatformOptions and finds the folder of the start-up data. Parsing
 * walks the arguments once and stops at the first bad one with a message in `error`; the rule that
 * ties two options together is tested after the walk, so their order does not matter. The data
 * search takes a named folder first and otherwise looks around the executable. Collecting the
 * places is kept apart from choosing among them, so the choice depends only on its arguments and
 * the disk.
 */
#include "platform/Options.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace sw {
namespace fs = std::filesystem;

namespace {

// The largest magnification offered; beyond it the 640 x 350 screen outgrows every display.
constexpr int kMostScale = 16;

// strtod needs a terminated string, which a view does not promise, hence the copy. The end test
// refuses trailing text such as "5s", and isfinite refuses "inf", "nan" and an overflow such as
// 1e999.
bool ParseNumber(std::string_view text, double& number) {
  if (text.empty()) return false;
  const std::string copy(text);
  char* end = nullptr;
  number = std::strtod(copy.c_str(), &end);
  return end == copy.c_str() + copy.size() && std::isfinite(number);
}

bool ParseWhole(std::string_view text, int& number) {
  // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot
  // overflow. Signs and blanks are refused as non-digits.
  if (text.empty() || text.size() > 9) return false;
  number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
  }
  return true;
}

}  // namespace

std::optional<PlatformOptions> ParsePlatformOptions(int argc, char** argv, std::string& error) {
  PlatformOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    // Every option that takes a value takes the next argument, whatever it looks like, so a
    // folder called "-x" can still be named.
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        error = std::string(option) + " needs a value";
        return false;
      }
      // Moving `i` on keeps the loop from reading the value again as an option.
      out = argv[++i];
      return true;
    };
    std::string_view text;
    if (option == "--help") {
      options.help = true;
    } else if (option == "--version") {
      options.version = true;
    } else if (option == "--keys") {
      options.keys = true;
    } else if (option == "--work-folder") {
      options.workFolder = true;
    } else if (option == "--headless") {
      options.headless = true;
    } else if (option == "--fullscreen") {
      options.fullScreen = true;
    } else if (option == "--script") {
      if (!value(text)) return std::nullopt;
      options.scriptPath = text;
    } else if (option == "--data-dir") {
      if (!value(text)) return std::nullopt;
      options.dataDir = text;
    } else if (option == "--drive") {
      if (!value(text)) return std::nullopt;
      // toupper is undefined for a negative char, hence the cast. "d=/tmp" and "D=/tmp" both name
      // drive D.
      const char letter =
          text.empty() ? '\0'
                       : static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
      std::error_code ignored;
      // The length is tested first, so text[1] is read only when it exists. With the error code, a
      // folder that cannot be examined is refused like a missing one instead of throwing.
      if (text.size() < 3 || letter < 'A' || letter > 'Z' || text[1] != '=' ||
          !fs::is_directory(fs::path(text.substr(2)), ignored)) {
        error = "--drive wants L=DIR, a drive letter and an existing folder, not \"" +
                std::string(text) + "\"";
        return std::nullopt;
      }
      // A letter given twice is kept twice, in the order of the command line.
      options.drives.emplace_back(letter, std::string(text.substr(2)));
    } else if (option == "--max-seconds") {
      if (!value(text)) return std::nullopt;
      if (!ParseNumber(text, options.maxSeconds) || options.maxSeconds <= 0) {
        error =
            "--max-seconds wants a positive number of seconds, not \"" + std::string(text) + "\"";
        return std::nullopt;
      }
    } else if (option == "--scale") {
      if (!value(text)) return std::nullopt;
      // 0 is refused here, so a scale of 0 can only mean that the option was not given.
      if (!ParseWhole(text, options.scale) || options.scale < 1 || options.scale > kMostScale) {
        error = "--scale wants a whole number from 1 to " + std::to_string(kMostScale) +
                ", not \"" + std::string(text) + "\"";
        return std::nullopt;
      }
    } else {
      error = "unknown option \"" + std::string(option) + "\"";
      return std::nullopt;
    }
  }
  // An empty value for --script counts as no script.
  if (!options.scriptPath.empty() && !options.headless) {
    error = "--script needs --headless";
    return std::nullopt;
  }
  return options;
}

// The 1 to 16 and the 600 are written out by hand; they must follow kMostScale and the default of
// maxSeconds when those change.
std::string PlatformHelp() {
  return "Usage: spritewerk [options]\n"
         "\n"
         "  --headless        run with no display, driven by a script\n"
         "  --script FILE     the script a headless run follows\n"
         "  --drive L=DIR     make the existing folder DIR drive L (repeatable); drive C is\n"
         "                    the folder the program starts in\n"
         "  --max-seconds S   end a headless run after S seconds of virtual time (default 600)\n"
         "  --data-dir DIR    read the start-up data files from DIR\n"
         "  --fullscreen      start in full screen (Alt+Enter switches)\n"
         "  --scale N         show each screen pixel N times (1 to 16; default: fit the desktop)\n"
         "  --work-folder     start in ~/Spritewerk, made when missing, instead of the\n"
         "                    current folder (./dev run and the menu entry start so)\n"
         "  --keys            list the keys and mouse actions (F1 shows them in the window)\n"
         "  --version         show the program's version\n"
         "  --help            show this help\n";
}

fs::path ExecutableFolder(const char* argv0) {
  std::error_code error;
  // On Linux this link leads to the program file itself, so a start through a symbolic link still
  // gives the real folder. Where it cannot be read, argv[0] has to do.
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error && self.is_absolute()) return self.parent_path();
  if (argv0 == nullptr || *argv0 == '\0') return {};
  const fs::path named(argv0);
  // A relative name with a slash counts from the current folder, so the answer is right only while
  // that is still the folder the program was started from.
  if (std::string_view(argv0).find('/') != std::string_view::npos) {
    return fs::absolute(named, error).parent_path();
  }
  const char* search = std::getenv("PATH");
  std::string_view folders = search ? search : "";
  while (!folders.empty()) {
    const std::size_t colon = folders.find(':');
    // For the last entry `colon` is npos, and substr then takes all that is left. Empty entries
    // are passed over.
    const fs::path folder(folders.substr(0, colon));
    if (!folder.empty() && fs::is_regular_file(folder / named, error)) {
      return fs::absolute(folder, error);
    }
    folders = colon == std::string_view::npos ? "" : folders.substr(colon + 1);
  }
  return {};
}

std::string ChooseDataFolder(const PlatformOptions& options, const DataPlaces& places) {
  if (!options.dataDir.empty()) return options.dataDir;
  if (!places.executableFolder.empty()) {
    std::error_code error;
    // From "/usr/bin" and "../share/spritewerk" the second place becomes "/usr/share/spritewerk".
    // The executable's own folder comes first, so data lying beside the program wins over
    // installed data.
    for (const fs::path& folder :
         {places.executableFolder,
          (places.executableFolder / places.installedBesideExecutable).lexically_normal()}) {
      if (fs::exists(folder / "SWTITLE1.SW", error)) return folder.string();
    }
  }
  // These last two answers are given without looking for the file, so the result may be a folder
  // that lacks the data, or an empty string when the executable was not found either.
  if (!places.installedFolder.empty()) return places.installedFolder;
  return places.executableFolder.string();
}

// Both installed places are known only to a build that installs; they arrive as compile
// definitions of this file.
std::string FindDataFolder(const PlatformOptions& options, const char* argv0) {
  // Without the definitions below, both installed places stay empty and the choice falls back on
  // the executable's folder.
  DataPlaces places{ExecutableFolder(argv0), {}, {}};
#ifdef SPRITEWERK_INSTALLED_DATA
  places.installedFolder = SPRITEWERK_INSTALLED_DATA;
#endif
#ifdef SPRITEWERK_INSTALLED_DATA_FROM_BIN
  places.installedBesideExecutable = SPRITEWERK_INSTALLED_DATA_FROM_BIN;
#endif
  return ChooseDataFolder(options, places);
}

}  // namespace sw
