#include "formats/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string_view>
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
    // The lock tells SettleInterruptedWrites that the file's write is still running; it goes
    // with the process.
    if (fd >= 0) flock(fd, LOCK_EX);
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

constexpr std::string_view kRecordFirstLine = "spritewerk write\n";
constexpr std::string_view kRecordLastLine = "end\n";

// The record of a write of several files: the first line, then a line per file (its mode, its
// temporary file and its target, absolute, separated by tabs), a line for each folder's copy of
// the record ("K" and its name), then the last line. A record whose last line is missing was
// never finished and is no record.
std::string RecordText(std::span<const Staged> staged, HostWriteMode mode,
                       const std::vector<fs::path>& copies) {
  std::string text(kRecordFirstLine);
  for (const Staged& file : staged) {
    std::error_code error;
    text += mode == HostWriteMode::Replace ? "R\t" : "C\t";
    text += fs::absolute(file.temporary, error).lexically_normal().string() + "\t" +
            fs::absolute(file.file->path, error).lexically_normal().string() + "\n";
  }
  for (const fs::path& copy : copies) {
    std::error_code error;
    text += "K\t" + fs::absolute(copy, error).lexically_normal().string() + "\n";
  }
  text += kRecordLastLine;
  return text;
}

// A fresh name for a record beside `firstTarget`; empty when none could be found.
fs::path RecordName(const fs::path& folder, const fs::path& firstTarget, Names& names) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(names.random()));
    const fs::path name =
        folder / ("." + firstTarget.filename().string() + "." + suffix + ".commit");
    struct stat existing;
    if (lstat(name.c_str(), &existing) != 0) return name;
  }
  return {};
}

// A record open and locked for as long as its write runs, and its name.
struct Record {
  int fd = -1;
  fs::path name;
};

// Puts the record under `name`: written whole to a temporary file, flushed, then named, so that
// a record is either complete or absent.
std::optional<Record> PlaceRecord(const fs::path& name, const std::string& text, Names& names) {
  fs::path temporary;
  Descriptor fd(OpenTemporary(name, ".tmp", names.random, temporary));
  if (fd.fd < 0) return std::nullopt;
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  if (!WriteAll(fd.fd, bytes) || fsync(fd.fd) != 0 ||
      rename(temporary.c_str(), name.c_str()) != 0) {
    unlink(temporary.c_str());
    return std::nullopt;
  }
  SyncFolder(FolderOf(name));
  Record record{fd.fd, name};
  fd.fd = -1;
  return record;
}

void DropRecords(std::vector<Record>& records) {
  for (Record& record : records) {
    unlink(record.name.c_str());
    SyncFolder(FolderOf(record.name));
    close(record.fd);
  }
  records.clear();
}

bool IsHexSuffix(std::string_view text) {
  return text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

struct RecordEntry {
  bool replace = true;
  fs::path temporary;
  fs::path target;
};

struct RecordContents {
  std::vector<RecordEntry> entries;
  std::vector<fs::path> copies;  // the record in each folder of the write
};

// The contents of a finished record, or nothing for anything else. An entry may only give a
// hidden temporary file of ours the name beside it that it was made for.
std::optional<RecordContents> ParseRecord(const std::string& text) {
  if (!text.starts_with(kRecordFirstLine) || !text.ends_with(kRecordLastLine)) return std::nullopt;
  RecordContents contents;
  std::size_t at = kRecordFirstLine.size();
  const std::size_t end = text.size() - kRecordLastLine.size();
  while (at < end) {
    const std::size_t lineEnd = text.find('\n', at);
    const std::string line = text.substr(at, lineEnd - at);
    at = lineEnd + 1;
    if (line.starts_with("K\t")) {
      const fs::path copy = line.substr(2);
      if (!copy.is_absolute() || !IsHiddenWriteName(copy.filename().string())) return std::nullopt;
      contents.copies.push_back(copy);
      continue;
    }
    const std::size_t first = line.find('\t');
    const std::size_t second = line.find('\t', first + 1);
    if (first != 1 || second == std::string::npos || (line[0] != 'R' && line[0] != 'C')) {
      return std::nullopt;
    }
    RecordEntry entry{line[0] == 'R', line.substr(2, second - 2), line.substr(second + 1)};
    const std::string temporaryName = entry.temporary.filename().string();
    const std::string targetName = entry.target.filename().string();
    if (!entry.temporary.is_absolute() ||
        entry.temporary.parent_path() != entry.target.parent_path() ||
        !temporaryName.ends_with(".tmp") || !IsHiddenWriteName(temporaryName) ||
        !temporaryName.starts_with("." + targetName + ".") || targetName.empty() ||
        targetName == "." || targetName == "..") {
      return std::nullopt;
    }
    contents.entries.push_back(std::move(entry));
  }
  return contents;
}

std::optional<std::string> ReadSmallFile(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return text;
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > (1u << 20)) return std::nullopt;
  }
}

// Removes the files of a write stopped before every copy of its record was in place, when none
// of them had taken its name.
void Undo(const std::vector<RecordEntry>& entries) {
  for (const RecordEntry& entry : entries)
    unlink(entry.temporary.c_str());
}

// Gives each file the record lists that has not taken its name yet its name.
void Complete(const std::vector<RecordEntry>& entries) {
  std::vector<fs::path> folders;
  for (const RecordEntry& entry : entries) {
    struct stat temporary;
    if (lstat(entry.temporary.c_str(), &temporary) != 0 || !S_ISREG(temporary.st_mode)) continue;
    if (entry.replace) {
      rename(entry.temporary.c_str(), entry.target.c_str());
    } else if (link(entry.temporary.c_str(), entry.target.c_str()) == 0 || errno == EEXIST) {
      // A file that appeared in the meantime is not written over; nor is the new file itself,
      // when its name was given before the stop.
      unlink(entry.temporary.c_str());
    }
    if (std::find(folders.begin(), folders.end(), entry.target.parent_path()) == folders.end())
      folders.push_back(entry.target.parent_path());
  }
  for (const fs::path& folder : folders)
    SyncFolder(folder);
}

}  // namespace

bool IsHiddenWriteName(const std::string& name) {
  if (name.size() < 2 || name.front() != '.') return false;
  std::string_view rest(name);
  for (std::string_view kind : {".tmp", ".old", ".commit"}) {
    if (!rest.ends_with(kind)) continue;
    rest.remove_suffix(kind.size());
    if (rest.size() < 1 + 1 + 9 || rest[rest.size() - 9] != '.') return false;
    return IsHexSuffix(rest.substr(rest.size() - 8));
  }
  return false;
}

void SettleInterruptedWrites(const fs::path& folder) {
  std::vector<fs::path> records;
  std::vector<fs::path> hidden;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!IsHiddenWriteName(name)) continue;
    (name.ends_with(".commit") ? records : hidden).push_back(it->path());
  }
  // While a write of several files runs (its record is locked), its files, which it has closed,
  // and the second names it may need to put an old file back are all kept.
  bool anyRunning = false;
  for (const fs::path& name : records) {
    Descriptor fd(open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status;
    if (fd.fd < 0 || fstat(fd.fd, &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (flock(fd.fd, LOCK_EX | LOCK_NB) != 0) {
      anyRunning = true;
      continue;
    }
    const auto text = ReadSmallFile(fd.fd);
    const auto contents = text ? ParseRecord(*text) : std::nullopt;
    if (contents) {
      // Files take their names only once the record is in every folder of the write; a copy
      // missing means they had not begun to, or had all taken them and the copies were being
      // removed, when the write stopped.
      const bool whole =
          std::all_of(contents->copies.begin(), contents->copies.end(), [](const fs::path& copy) {
            struct stat status;
            return lstat(copy.c_str(), &status) == 0;
          });
      if (whole) {
        Complete(contents->entries);
      } else {
        Undo(contents->entries);
      }
    }
    unlink(name.c_str());
  }
  for (const fs::path& name : hidden) {
    if (anyRunning) break;
    Descriptor fd(open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status;
    if (fd.fd < 0 || fstat(fd.fd, &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (flock(fd.fd, LOCK_EX | LOCK_NB) == 0) unlink(name.c_str());
  }
  SyncFolder(folder);
}

bool ReplaceHostFile(const fs::path& target, const std::vector<uint8_t>& bytes) {
  const HostFile file{target, bytes};
  return !WriteHostFiles(std::span(&file, 1), HostWriteMode::Replace);
}

std::optional<HostWriteFailure> WriteHostFiles(std::span<const HostFile> files, HostWriteMode mode,
                                               const HostWriteSeams& seams) {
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
  // Several files take their names together: a record in each of their folders lists them, so
  // that a stop between the names is completed by the next settling of either folder.
  if (!failure && seams.staged) seams.staged();
  std::vector<Record> records;
  if (!failure && files.size() > 1) {
    std::vector<fs::path> folders;
    std::vector<fs::path> copies;
    for (const Staged& file : staged) {
      const fs::path folder = FolderOf(file.file->path);
      if (std::find(folders.begin(), folders.end(), folder) != folders.end()) continue;
      folders.push_back(folder);
      copies.push_back(RecordName(folder, file.file->path, names));
      if (copies.back().empty()) {
        failure = HostWriteFailure{file.file->path, "its record could not be named"};
        break;
      }
    }
    const std::string text = RecordText(staged, mode, copies);
    for (std::size_t i = 0; i < copies.size() && !failure; ++i) {
      auto record = PlaceRecord(copies[i], text, names);
      if (!record) {
        failure = HostWriteFailure{staged.front().file->path, "its record could not be written"};
        break;
      }
      records.push_back(*record);
    }
  }
  for (std::size_t i = 0; i < files.size() && !failure; ++i) {
    failure = Place(staged[i], mode, names);
    if (!failure && seams.placed) seams.placed(i + 1);
  }
  if (failure) {
    // Without its record a stopped write is undone, never completed.
    DropRecords(records);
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
  DropRecords(records);
  return std::nullopt;
}

}  // namespace sw
