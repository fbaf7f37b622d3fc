/*
 * Checks the list of outputs against the inputs, each other and the disk, then hands them all to
 * WriteHostFiles in one call. Files are compared by identity, not by spelling, so a link and its
 * target count as one file. The first problem found in the checks returns before that call.
 */
#include "convert/ConvertOutputs.h"

#include <sys/stat.h>

#include <algorithm>

namespace sw {

namespace fs = std::filesystem;

namespace {

// symlink_status does not follow links, so a dangling link counts as existing. So does a file
// whose status cannot be read, since its type is then not not_found.
bool Exists(const fs::path& file) {
  std::error_code error;
  return fs::symlink_status(file, error).type() != fs::file_type::not_found;
}

// What tells one file from another: the device and file number of a file that exists, else its
// absolute name with every link resolved. Two names with one identity name one file.
struct Identity {
  bool exists = false;
  dev_t device = 0;
  ino_t number = 0;
  fs::path name;
  bool operator==(const Identity&) const = default;
};

// Only one half is filled: an existing file leaves the name empty, so two names for it compare
// equal, and a missing one leaves the numbers at 0.
Identity IdentityOf(const fs::path& file) {
  Identity identity;
  struct stat status;
  if (stat(file.c_str(), &status) == 0) {
    identity.exists = true;
    identity.device = status.st_dev;
    identity.number = status.st_ino;
  } else {
    std::error_code error;
    // Makes "./a.png" and "a.png" equal before either exists.
    identity.name = fs::weakly_canonical(fs::absolute(file, error), error);
  }
  return identity;
}

// A bare name such as "a.png" has an empty parent path, which is_directory would not accept.
fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

}  // namespace

std::optional<Problem> WriteOutputs(const std::vector<HostFile>& outputs,
                                    const std::vector<fs::path>& inputs, bool force,
                                    const HostWriteSeams& seams) {
  std::vector<Identity> inputIdentities;
  for (const fs::path& input : inputs)
    inputIdentities.push_back(IdentityOf(input));
  std::vector<Identity> outputIdentities;
  std::vector<fs::path> folders;
  for (const HostFile& file : outputs) {
    const fs::path& output = file.path;
    const std::string name = output.string();
    const Identity identity = IdentityOf(output);
    if (std::find(inputIdentities.begin(), inputIdentities.end(), identity) !=
        inputIdentities.end()) {
      return Problem{name, "is an input, which is never replaced"};
    }
    if (std::find(outputIdentities.begin(), outputIdentities.end(), identity) !=
        outputIdentities.end()) {
      return Problem{name, "would be written twice by one conversion"};
    }
    outputIdentities.push_back(identity);
    const fs::path folder = FolderOf(output);
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
      std::error_code error;
      if (!fs::is_directory(folder, error)) {
        return Problem{name, "cannot be written: its folder does not exist"};
      }
      folders.push_back(folder);
    }
    if (Exists(output) && !force) return Problem{name, "exists; --force replaces it"};
  }
  // A file may appear after the Exists check above, so the mode carries the same rule into the
  // write, and a failure marked exists gets the same message.
  const auto failure =
      WriteHostFiles(outputs, force ? HostWriteMode::Replace : HostWriteMode::CreateOnly, seams);
  if (!failure) return std::nullopt;
  if (failure->exists) return Problem{failure->file.string(), "exists; --force replaces it"};
  return Problem{failure->file.string(), "cannot be written: " + failure->why};
}

}  // namespace sw
