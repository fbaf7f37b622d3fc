#include "formats/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>
#include <thread>

namespace sw {
namespace fs = std::filesystem;

namespace {

// How many files are flushed at once, and how many are open at most while that is done.
constexpr std::size_t kFlushThreads = 8;
constexpr std::size_t kFlushBatch = 128;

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
int OpenTemporary(const fs::path& target, const char* kind, std::mt19937& random,
                  fs::path& temporary) {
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
bool LinkBackup(const fs::path& target, std::mt19937& random, fs::path& backup) {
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

// Hidden names are drawn at random, so that two programs writing beside one file do not take
// turns at one name.
struct Names {
  std::mt19937 random{std::random_device{}()};
};

// One file on its way: written to its temporary name, brought to the device, then put in place.
struct Staged {
  const HostFile* file = nullptr;
  fs::path temporary;
  int fd = -1;      // the temporary file, open until its contents have reached the device
  fs::path backup;  // the replaced file's second name, when it had one
  bool existed = false;
  bool placed = false;  // the target now holds the new contents
};

std::string Reason(int error) {
  return std::strerror(error);
}

std::optional<HostWriteFailure> Stage(const HostFile& file, HostWriteMode mode, Names& names,
                                      Staged& staged) {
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
  Descriptor fd(OpenTemporary(file.path, ".tmp", names.random, staged.temporary));
  if (fd.fd < 0) {
    const int error = errno;
    staged.temporary.clear();
    return HostWriteFailure{file.path, Reason(error)};
  }
  if (replacing) fchmod(fd.fd, old.st_mode & 07777);
  if (!WriteAll(fd.fd, file.bytes)) return HostWriteFailure{file.path, Reason(errno)};
  staged.fd = fd.fd;
  fd.fd = -1;
  return std::nullopt;
}

// Brings the contents of the staged files to the device and closes them. Each fsync waits for the
// device; several at once let the file system commit them together, which for many small files
// is several times faster than one after the other.
std::optional<HostWriteFailure> Flush(std::span<Staged> batch) {
  std::vector<int> errors(batch.size(), 0);
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < batch.size(); i = next++) {
      if (fsync(batch[i].fd) != 0) errors[i] = errno;
    }
  };
  std::vector<std::thread> helpers;
  try {
    while (helpers.size() + 1 < std::min(kFlushThreads, batch.size()))
      helpers.emplace_back(work);
  } catch (const std::system_error&) {
    // Fewer helpers only make the flush slower; the files left over are flushed here.
  }
  work();
  for (std::thread& helper : helpers)
    helper.join();
  std::optional<HostWriteFailure> failure;
  for (std::size_t i = 0; i < batch.size(); ++i) {
    if (close(batch[i].fd) != 0 && errors[i] == 0) errors[i] = errno;
    batch[i].fd = -1;
    if (errors[i] != 0 && !failure)
      failure = HostWriteFailure{batch[i].file->path, Reason(errors[i])};
  }
  return failure;
}

std::optional<HostWriteFailure> Place(Staged& staged, HostWriteMode mode, Names& names) {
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
    if (staged.existed && !LinkBackup(target, names.random, staged.backup)) staged.backup.clear();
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
  if (staged.fd >= 0) close(staged.fd);
  staged.fd = -1;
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
  Names names;
  std::vector<Staged> staged(files.size());
  std::optional<HostWriteFailure> failure;
  // The files are written and flushed a batch at a time, so that no more of them are open at once
  // than a process may have.
  for (std::size_t first = 0; first < files.size() && !failure; first += kFlushBatch) {
    const std::size_t end = std::min(files.size(), first + kFlushBatch);
    for (std::size_t i = first; i < end && !failure; ++i)
      failure = Stage(files[i], mode, names, staged[i]);
    if (!failure) failure = Flush(std::span(staged).subspan(first, end - first));
  }
  for (std::size_t i = 0; i < files.size() && !failure; ++i)
    failure = Place(staged[i], mode, names);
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
