/*
 * Turns the command line into one run of the editor, in a window or headless. Help, version and
 * key list are answered first and leave before any folder is touched. A bad command line ends with
 * 2 and a work folder that can't be entered with 1; otherwise the chosen front end supplies the
 * exit status.
 */
#include <cstdio>
#include <string>

#include "headless/Headless.h"
#include "platform/KeyList.h"
#include "platform/Options.h"
#include "platform/WorkFolder.h"
#include "shell/Startup.h"
#ifndef SPRITEWERK_NO_WINDOW
#include "window/SdlWindow.h"
#endif

int main(int argc, char** argv) {
  std::string error;
  const auto options = sw::ParsePlatformOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "spritewerk: %s\n\n%s", error.c_str(), sw::PlatformHelp().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(sw::PlatformHelp().c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("spritewerk %s\n", SPRITEWERK_VERSION);
    return 0;
  }
  if (options->keys) {
    std::fputs(sw::KeyListText().c_str(), stdout);
    return 0;
  }
  sw::PlatformOptions platform = *options;
  if (platform.workFolder) {
    // Must come before EnterWorkFolder: once the current folder changes, a relative path from the
    // command line would point somewhere else.
    sw::MakeOptionPathsAbsolute(platform);
    const auto folder = sw::EnterWorkFolder(sw::HomeFolder());
    if (!folder) {
      std::fprintf(stderr, "spritewerk: --work-folder: %s\n", folder.Why().c_str());
      return 1;
    }
    std::fprintf(stderr, "spritewerk: %s\n", sw::WorkFolderNotice(*folder).c_str());
  }
  const std::string dataFolder = sw::FindDataFolder(platform, argv[0]);
  // Both front ends receive this same entry, so they differ in the services they supply and not in
  // the editor they run.
  const sw::EditorEntry editor = [](sw::Services& services) { return sw::RunEditor(services); };
#ifdef SPRITEWERK_NO_WINDOW
  // The browser build runs this program under node, where there is no window.
  if (!platform.headless) {
    std::fputs("spritewerk: this build has no window; use --headless --script FILE\n", stderr);
    return 2;
  }
  return sw::RunHeadless(platform, dataFolder, editor);
#else
  return platform.headless ? sw::RunHeadless(platform, dataFolder, editor)
                           : sw::RunWindow(platform, dataFolder, editor);
#endif
}
