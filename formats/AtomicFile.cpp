#include "formats/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace sw {
namespace fs = std::filesystem;

namespace {

struct Descriptor {
  explicit Descriptor(int descriptor) : fd(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
  int fd;
};

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

fs::path FolderOf(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// A fresh hidden name beside `target`, created empty and open for writing; -1 when none could be.
int OpenTemporary(const fs::path& target, const char* kind, fs::path& temporary) {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    temporary = FolderOf(target) / ("." + target.filename().string() + "." + suffix + kind);
    const int fd =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// A hidden second name for an existing file, so that it can be put back after it was replaced.
bool LinkBackup(const fs::path& target, fs::path& backup) {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    backup = FolderOf(target) / ("." + target.filename().string() + "." + suffix + ".old");
    if (link(target.c_str(), backup.c_str()) == 0) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

// The rename itself lives in the folder; syncing it makes the new name survive a power cut. The
// file is already complete, so a folder that cannot be synced does not fail the write.
void SyncFolder(const fs::path& folder) {
  Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.fd >= 0) fsync(directory.fd);
}

// One file on its way: written to its temporary name, then put in place.
struct Staged {
  const HostFile* file = nullptr;
  fs::path temporary;
  fs::path backup;  // the replaced file's second name, when it had one
  bool existed = false;
  bool placed = false;  // the target now holds the new contents
};

std::string Reason(int error) {
  return std::strerror(error);
}

std::optional<HostWriteFailure> Stage(const HostFile& file, HostWriteMode mode, Staged& staged) {
  staged.file = &file;
  struct stat old;
  staged.existed = lstat(file.path.c_str(), &old) == 0;
  if (staged.existed && mode == HostWriteMode::CreateOnly) {
    return HostWriteFailure{file.path, "it exists", true};
  }
  const bool replacing = staged.existed && S_ISREG(old.st_mode);
  // A rename replaces a file whatever its permissions. A file that no one may write, or that this
  // program may not write, is treated as read-only.
  if (replacing && ((old.st_mode & 0222) == 0 || access(file.path.c_str(), W_OK) != 0)) {
    return HostWriteFailure{file.path, "it is read-only"};
  }
  if (staged.existed && !replacing) return HostWriteFailure{file.path, "it is not a plain file"};
  Descriptor fd(OpenTemporary(file.path, ".tmp", staged.temporary));
  if (fd.fd < 0) {
    const int error = errno;
    staged.temporary.clear();
    return HostWriteFailure{file.path, Reason(error)};
  }
  if (replacing) fchmod(fd.fd, old.st_mode & 07777);
  if (!WriteAll(fd.fd, file.bytes) || fsync(fd.fd) != 0)
    return HostWriteFailure{file.path, Reason(errno)};
  const int descriptor = fd.fd;
  fd.fd = -1;
  if (close(descriptor) != 0) return HostWriteFailure{file.path, Reason(errno)};
  return std::nullopt;
}

std::optional<HostWriteFailure> Place(Staged& staged, HostWriteMode mode) {
  const fs::path& target = staged.file->path;
  if (mode == HostWriteMode::CreateOnly) {
    // A second name for the finished file fails when the target has appeared meanwhile, where a
    // rename would replace it. Folders that know no second names get the rename.
    if (link(staged.temporary.c_str(), target.c_str()) == 0) {
      unlink(staged.temporary.c_str());
    } else if (errno == EEXIST) {
      return HostWriteFailure{target, "it exists", true};
    } else if (rename(staged.temporary.c_str(), target.c_str()) != 0) {
      return HostWriteFailure{target, Reason(errno)};
    }
  } else {
    if (staged.existed && !LinkBackup(target, staged.backup)) staged.backup.clear();
    if (rename(staged.temporary.c_str(), target.c_str()) != 0) {
      const int error = errno;
      if (!staged.backup.empty()) unlink(staged.backup.c_str());
      staged.backup.clear();
      return HostWriteFailure{target, Reason(error)};
    }
  }
  staged.temporary.clear();
  staged.placed = true;
  return std::nullopt;
}

void TakeBack(Staged& staged) {
  if (!staged.temporary.empty()) unlink(staged.temporary.c_str());
  if (staged.placed) {
    if (!staged.existed) {
      unlink(staged.file->path.c_str());
    } else if (!staged.backup.empty()) {
      rename(staged.backup.c_str(), staged.file->path.c_str());
      staged.backup.clear();
    }
  }
  if (!staged.backup.empty()) unlink(staged.backup.c_str());
}

}  // namespace

bool ReplaceHostFile(const fs::path& target, const std::vector<uint8_t>& bytes) {
  const HostFile file{target, bytes};
  return !WriteHostFiles(std::span(&file, 1), HostWriteMode::Replace);
}

std::optional<HostWriteFailure> WriteHostFiles(std::span<const HostFile> files,
                                               HostWriteMode mode) {
  std::vector<Staged> staged(files.size());
  std::optional<HostWriteFailure> failure;
  for (std::size_t i = 0; i < files.size() && !failure; ++i)
    failure = Stage(files[i], mode, staged[i]);
  for (std::size_t i = 0; i < files.size() && !failure; ++i)
    failure = Place(staged[i], mode);
  if (failure) {
    for (Staged& file : staged) {
      if (file.file != nullptr) TakeBack(file);
    }
    return failure;
  }
  std::vector<fs::path> folders;
  for (Staged& file : staged) {
    if (!file.backup.empty()) unlink(file.backup.c_str());
    const fs::path folder = FolderOf(file.file->path);
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
      folders.push_back(folder);
      SyncFolder(folder);
    }
  }
  return std::nullopt;
}

}  // namespace sw
