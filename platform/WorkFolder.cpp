/*
 * Finds the home folder, makes or enters the work folder in it and words the notice about it.
 * Entering changes the current folder of the whole process, so MakeOptionPathsAbsolute has to run
 * before EnterWorkFolder.
 */
#include "platform/WorkFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace sw {

namespace fs = std::filesystem;

fs::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && fs::path(home).is_absolute()) return home;
  const passwd* user = getpwuid(getuid());
  if (user != nullptr && user->pw_dir != nullptr && fs::path(user->pw_dir).is_absolute()) {
    return user->pw_dir;
  }
  return {};
}

Result<WorkFolder, std::string> EnterWorkFolder(const fs::path& home) {
  if (home.empty() || !home.is_absolute()) {
    return std::string("no home folder to keep the work in (HOME names none)");
  }
  WorkFolder folder{home / kWorkFolderName, false};
  std::error_code error;
  // symlink_status does not follow a link, so a dangling one counts as being there and is refused
  // below, while a link to a folder passes, as is_directory does follow it.
  const auto status = fs::symlink_status(folder.path, error);
  if (status.type() == fs::file_type::not_found) {
    folder.made = fs::create_directories(folder.path, error);
    if (error) return "cannot make " + folder.path.string() + ": " + error.message();
  } else if (!fs::is_directory(folder.path, error)) {
    return folder.path.string() + " is there but is no folder, so the work cannot be kept in it";
  }
  fs::current_path(folder.path, error);
  if (error) return "cannot work in " + folder.path.string() + ": " + error.message();
  return folder;
}

std::string WorkFolderNotice(const WorkFolder& folder) {
  return (folder.made ? "made " + folder.path.string() + " for your work"
                      : "your work is kept in " + folder.path.string()) +
         "; the editor starts there (drive C)";
}

void MakeOptionPathsAbsolute(PlatformOptions& options) {
  std::error_code ignored;
  const auto absolute = [&](std::string& path) {
    // An empty path means the option was not given and must stay empty, or later tests would take
    // it as given.
    if (!path.empty()) path = fs::absolute(path, ignored).string();
  };
  absolute(options.scriptPath);
  absolute(options.dataDir);
  for (auto& drive : options.drives)
    absolute(drive.second);
}

}  // namespace sw
