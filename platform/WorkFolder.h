#pragma once

#include <filesystem>
#include <string>

#include "formats/Result.h"
#include "platform/Options.h"

namespace sw {

// The folder that keeps the user's work when the editor is started with --work-folder (as `./dev
// run` and the menu entry start it): Spritewerk in the home folder, made on first use, so that
// frames, sets, palettes and screenshots never land among a checkout's sources or wherever a
// desktop happens to start programs.
inline constexpr const char* kWorkFolderName = "Spritewerk";

struct WorkFolder {
  std::filesystem::path path;
  bool made = false;  // it did not exist before
};

// The home folder: $HOME, else the one the user database names; empty when neither gives an
// absolute path.
std::filesystem::path HomeFolder();

// Makes `home`/Spritewerk when it is missing and makes it the current folder, which becomes drive
// C. Refused, with the reason, when `home` is empty or relative, or the folder cannot be made or
// entered.
Result<WorkFolder, std::string> EnterWorkFolder(const std::filesystem::path& home);

// The one line that tells the user where the work is kept.
std::string WorkFolderNotice(const WorkFolder& folder);

// Every path the options name, made absolute from the current folder, so they still name the same
// files once the work folder is entered.
void MakeOptionPathsAbsolute(PlatformOptions& options);

}  // namespace sw
