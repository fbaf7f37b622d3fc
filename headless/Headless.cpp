#include <cctype>
#include <cstdio>

#include "disk/DosDisk.h"
#include "headless/Headless.h"
#include "headless/HeadlessDriver.h"
#include "headless/Script.h"

namespace sw {

namespace fs = std::filesystem;

namespace {

// The one sanctioned way a headless run ends while the editor is still running. The driver learns
// that the run is over (the script is done, a check failed, the time ran out) inside one of the
// editor's polls of its keyboard, mouse or clock, deep in whatever loop the editor is in; its end
// of run throws this from there, and RunHeadless alone catches it. The editor's stack unwinds, its
// destructors run, and RunHeadless returns the status as if the editor had returned. The editor
// knows nothing of it and catches nothing, so nothing in between may swallow it.
struct RunEnded {
  int status;
};

}  // namespace

int RunHeadless(const PlatformOptions& options, const std::string& dataFolder,
                const EditorEntry& editor) {
  if (options.scriptPath.empty()) {
    std::fprintf(stderr, "spritewerk: --headless needs --script FILE\n");
    return kBadScript;
  }
  std::string error;
  auto script = ReadScriptFile(options.scriptPath, error);
  if (!script) {
    std::fprintf(stderr, "%s: %s\n", options.scriptPath.c_str(), error.c_str());
    return kBadScript;
  }

  std::error_code ignored;
  const fs::path startFolder = fs::current_path(ignored);
  std::vector<std::pair<char, fs::path>> drives{{'C', startFolder}};
  for (const auto& [letter, folder] : options.drives) {
    const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (drive == 'C')
      drives.front().second = folder;
    else
      drives.emplace_back(drive, folder);
  }
  const fs::path scriptFolder = fs::absolute(options.scriptPath, ignored).parent_path();
  const ScriptPlaces places{drives.front().second, startFolder, dataFolder, scriptFolder};

  Screen screen;
  DosDisk disk(drives, 'C', dataFolder);
  HeadlessDriver driver(std::move(*script), options.scriptPath, screen, disk, places,
                        options.maxSeconds, [](int status) { throw RunEnded{status}; });
  Services services{screen, driver, driver, driver, driver, disk};
  driver.Attach(services);
  try {
    if (!driver.RunOpeningSetUp()) return driver.Status();
    editor(services);
    services.hooks = nullptr;
    return driver.EditorEnded();
  } catch (const RunEnded& ended) {
    return ended.status;
  }
}

}  // namespace sw
