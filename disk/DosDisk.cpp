#include "disk/DosDisk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <random>
#include <span>

#include "disk/DosNames.h"
#include "formats/MemoryImage.h"

namespace sw {
namespace fs = std::filesystem;

namespace {

// The drive under which StartupFileName points at the data folder. It is not a letter, so it names
// no DOS drive: DriveFreeBytes does not answer for it, and the editor asks that before it lets the
// user save or load anywhere.
constexpr char kDataDrive = '@';

// What DOS could report at most: its free-space answer is a product of 16-bit counts, and the
// editor holds it in a signed 32-bit figure.
constexpr long long kMostFreeBytes = 2147483647LL;

// A DOS path taken apart: the drive letter and the components after the root.
struct DosPath {
  char drive = 0;
  std::vector<std::string> components;
};

// A directory or file name the host may be asked for. DOS names never begin with a dot, so this
// refuses "." and ".." (and hidden host entries) with one rule; characters that DOS forbids in a
// name, control characters among them, are refused too. Trailing blanks and dots are dropped as
// DOS drops them, so "NAME." is the file "NAME" and a later directory search lists it. A name
// longer than eight characters before its dot, or three after it, is shortened to that as DOS
// shortens it: "ABCDEFGHIJKL" is the file "ABCDEFGH", so what is saved under a long name is the
// file the directory search lists and the overwrite question finds.
std::optional<std::string> CleanComponent(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '.'))
    text.remove_suffix(1);
  if (text.empty() || text.front() == '.') return std::nullopt;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || std::string_view("<>:\"|*?").find(c) != std::string_view::npos) {
      return std::nullopt;
    }
  }
  const std::size_t dot = text.find('.');
  const std::string_view name = text.substr(0, dot);
  if (dot == std::string_view::npos) return std::string(name.substr(0, 8));
  return std::string(name.substr(0, 8)) + "." + std::string(text.substr(dot + 1, 3));
}

// Splits "C:\SPRITES\NAME.SW", "C:NAME.SW", "\SPRITES\NAME.SW" or "SPRITES\NAME.SW". The current
// directory of every drive is its root, so a relative path starts there too. When `lastIsMask`
// the final component is a search mask: kept as given, wildcards allowed, possibly empty. A
// forward slash or a NUL anywhere refuses the whole path: the host would read either as
// something DOS never meant.
std::optional<DosPath> ParseDosPath(std::string_view text, char currentDrive, bool lastIsMask) {
  if (text.find('/') != std::string_view::npos || text.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  DosPath path;
  path.drive = currentDrive;
  if (text.size() >= 2 && text[1] == ':') {
    path.drive = UpperChar(text[0]);
    text.remove_prefix(2);
  }
  if (!text.empty() && text.front() == '\\') text.remove_prefix(1);
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\\', start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  const std::size_t directories = lastIsMask ? parts.size() - 1 : parts.size();
  for (std::size_t i = 0; i < directories; ++i) {
    auto clean = CleanComponent(parts[i]);
    if (!clean) return std::nullopt;
    path.components.push_back(*clean);
  }
  if (lastIsMask) {
    for (char c : parts.back()) {
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
    }
    path.components.emplace_back(parts.back());
  }
  return path;
}

bool IsInside(const fs::path& folder, const fs::path& path) {
  auto [f, p] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return f == folder.end();
}

// The entry of `folder` that `name` stands for: the exact name when it is there, else the first
// (in name order) that matches without regard to case, else nothing.
std::optional<std::string> FindEntry(const fs::path& folder, const std::string& name) {
  std::error_code error;
  if (fs::symlink_status(folder / name, error).type() != fs::file_type::not_found) return name;
  std::optional<std::string> found;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().string();
    if (SameName(entry, name) && (!found || entry < *found)) found = entry;
  }
  return found;
}

struct OpenFile {
  explicit OpenFile(int descriptor) : fd(descriptor) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd >= 0) close(fd);
  }
  int fd;
};

// Up to `limit` bytes from the start of an ordinary file. A device, a pipe or a directory with a
// DOS name is refused rather than read, so a stray pipe in a drive folder cannot hang the editor.
std::optional<std::vector<uint8_t>> ReadHostFile(const fs::path& path, std::size_t limit) {
  OpenFile file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  if (file.fd < 0) return std::nullopt;
  struct stat info;
  if (fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::vector<uint8_t> bytes;
  uint8_t buffer[65536];
  while (bytes.size() < limit) {
    const std::size_t want = std::min(sizeof buffer, limit - bytes.size());
    const ssize_t got = read(file.fd, buffer, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  return bytes;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// The hidden name of a temporary file for `target`: ".NAME.xxxxxxxx.tmp".
fs::path TemporaryName(const fs::path& target, unsigned suffix) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%08x", suffix);
  return target.parent_path() / ("." + target.filename().string() + "." + digits + ".tmp");
}

// An unnamed file in `folder`, or -1 where the file system does not make them.
int OpenUnnamed(const fs::path& folder) {
#ifdef O_TMPFILE
  return open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
  (void)folder;
  return -1;
#endif
}

// Gives the open file `fd` the hidden name `name`: an unnamed file is linked there, a named one
// already has it.
bool LinkUnnamed(int fd, const fs::path& name) {
  char self[64];
  std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
  return linkat(AT_FDCWD, self, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// Replaces `target` with a file holding exactly `bytes`, or leaves it as it was. The new contents
// reach the device (fsync) in a file of their own in the same folder, which only then is renamed
// over the target, so an old file is never seen half overwritten, whatever fails. That file has
// no name while it is written, where the file system allows it, so a save killed half way leaves
// nothing; otherwise it is a hidden file, locked while its save runs, which the next start clears.
bool SaveHostFile(const fs::path& target, const std::vector<uint8_t>& bytes,
                  const DosDisk::WriteSeams& seams) {
  const fs::path folder = target.parent_path();
  // The rename would replace a file whatever its permissions. A file that no one may write, or
  // that the host would not let this program write, is read-only to a DOS program too, and a
  // save over it fails as it would there.
  struct stat old;
  const bool replacing = stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if (replacing && ((old.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0)) return false;
  std::random_device random;
  fs::path temporary;  // the file's name once it has one of ours
  const int unnamed = seams.namedTemporary ? -1 : OpenUnnamed(folder);
  OpenFile file(unnamed);
  for (int attempt = 0; attempt < 16 && file.fd < 0; ++attempt) {
    const fs::path name = TemporaryName(target, static_cast<unsigned>(random()));
    file.fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file.fd >= 0) temporary = name;
    if (file.fd < 0 && errno != EEXIST) return false;
  }
  if (file.fd < 0) return false;
  // The lock tells a starting editor that this file is not stale; it goes with the process.
  flock(file.fd, LOCK_EX);
  if (replacing) fchmod(file.fd, old.st_mode & 07777);
  const std::size_t half = bytes.size() / 2;
  bool written = WriteAll(file.fd, std::span(bytes).first(half));
  if (written && seams.midWrite) seams.midWrite();
  written = written && WriteAll(file.fd, std::span(bytes).subspan(half)) && fsync(file.fd) == 0;
  if (written && unnamed >= 0) {
    // A name is needed only for the rename, so it exists for no longer than that takes.
    for (int attempt = 0; attempt < 16 && temporary.empty(); ++attempt) {
      const fs::path name = TemporaryName(target, static_cast<unsigned>(random()));
      if (LinkUnnamed(file.fd, name)) temporary = name;
      if (temporary.empty() && errno != EEXIST) break;
    }
    // A host that makes unnamed files but cannot link them (no /proc) still saves, by a name.
    if (temporary.empty()) return SaveHostFile(target, bytes, {seams.midWrite, true, {}});
  }
  written = close(file.fd) == 0 && written;
  file.fd = -1;
  if (!written || rename(temporary.c_str(), target.c_str()) != 0) {
    if (!temporary.empty()) unlink(temporary.c_str());
    return false;
  }
  // The rename itself lives in the folder; syncing it makes the new name survive a power cut.
  // The file is already complete, so a folder that cannot be synced does not fail the save.
  OpenFile directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.fd >= 0) fsync(directory.fd);
  return true;
}

}  // namespace

// A DOS name made into host paths: `host` as the mapped folder and the matched entries spell it,
// `real` the same with every link resolved, which is what the file operations open.
struct DosDisk::Impl {
  struct Resolved {
    fs::path host;
    fs::path real;
    fs::path realRoot;
  };

  static std::optional<fs::path> Root(const DosDisk& disk, char drive) {
    if (drive == kDataDrive) {
      if (disk.dataFolder_.empty()) return std::nullopt;
      return disk.dataFolder_;
    }
    // A later mapping of a letter replaces an earlier one, so "--drive C=DIR" can move drive C.
    for (auto it = disk.drives_.rbegin(); it != disk.drives_.rend(); ++it) {
      if (it->first == drive) return it->second;
    }
    return std::nullopt;
  }

  // Follows the components from the drive's folder, matching each against the host entries
  // without regard to case; from the first that does not exist on, the names are kept as given.
  // The result must stay inside the mapped folder once links are followed, and no link on the way
  // may dangle (its target could appear later, anywhere).
  static std::optional<Resolved> Resolve(const DosDisk& disk, const DosPath& path) {
    const auto root = Root(disk, path.drive);
    if (!root) return std::nullopt;
    std::error_code error;
    Resolved resolved;
    resolved.realRoot = fs::canonical(*root, error);
    if (error) return std::nullopt;
    resolved.host = *root;
    bool matching = true;
    for (const std::string& component : path.components) {
      std::optional<std::string> entry;
      if (matching) entry = FindEntry(resolved.host, component);
      matching = entry.has_value();
      resolved.host /= entry.value_or(component);
      if (matching && fs::is_symlink(fs::symlink_status(resolved.host, error)) &&
          !fs::exists(resolved.host, error)) {
        return std::nullopt;
      }
    }
    resolved.real = fs::weakly_canonical(resolved.host, error);
    if (error || !IsInside(resolved.realRoot, resolved.real)) return std::nullopt;
    return resolved;
  }

  // A file name must name something below the drive's folder, not the folder itself.
  static std::optional<Resolved> ResolveFile(const DosDisk& disk, std::string_view name) {
    const auto path = ParseDosPath(name, disk.currentDrive_, false);
    if (!path || path->components.empty() || path->components.back().empty()) return std::nullopt;
    return Resolve(disk, *path);
  }

  // The names a directory search yields: ordinary files (or links to ordinary files inside the
  // drive's folder) with valid short names, no hidden ones, upper-cased, sorted, each once.
  static std::vector<std::string> Search(const DosDisk& disk, std::string_view spec) {
    std::vector<std::string> names;
    auto path = ParseDosPath(spec, disk.currentDrive_, true);
    if (!path) return names;
    const std::string mask = path->components.back();
    path->components.pop_back();
    const auto folder = Resolve(disk, *path);
    if (!folder || mask.empty()) return names;
    std::error_code error;
    for (fs::directory_iterator it(folder->real, error), end; !error && it != end;
         it.increment(error)) {
      const std::string name = it->path().filename().string();
      if (!IsShortName(name) || !MatchesMask(name, mask)) continue;
      std::error_code entryError;
      const auto type = it->symlink_status(entryError).type();
      if (type == fs::file_type::symlink) {
        const fs::path target = fs::canonical(it->path(), entryError);
        if (entryError || !IsInside(folder->realRoot, target) ||
            !fs::is_regular_file(fs::status(target, entryError))) {
          continue;
        }
      } else if (type != fs::file_type::regular) {
        continue;
      }
      names.push_back(UpperName(name));
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
  }
};

DosDisk::DosDisk(std::vector<std::pair<char, std::filesystem::path>> drives, char currentDrive,
                 std::filesystem::path dataFolder)
    : drives_(std::move(drives)),
      currentDrive_(UpperChar(currentDrive)),
      dataFolder_(std::move(dataFolder)) {
  // Folders are fixed when the disk is made, so a later change of the host's working directory
  // cannot move a drive.
  std::error_code error;
  for (auto& [letter, folder] : drives_) {
    letter = UpperChar(letter);
    if (auto absolute = fs::absolute(folder, error); !error) folder = absolute;
  }
  if (auto absolute = fs::absolute(dataFolder_, error); !error && !dataFolder_.empty()) {
    dataFolder_ = absolute;
  }
  ClearStaleTemporaries();
}

void DosDisk::ClearStaleTemporaries() const {
  for (const auto& [letter, folder] : drives_)
    SettleInterruptedWrites(folder);
}

char DosDisk::CurrentDrive() {
  return currentDrive_;
}

long long DosDisk::DriveFreeBytes(std::string_view drive) {
  if (drive.size() != 1) return -1;
  const char letter = UpperChar(drive[0]);
  if (letter < 'A' || letter > 'Z') return -1;
  const auto root = Impl::Root(*this, letter);
  if (!root) return -1;
  for (const auto& [overridden, bytes] : freeOverrides_) {
    if (overridden == letter) return bytes;
  }
  std::error_code error;
  const fs::space_info space = fs::space(*root, error);
  if (error || !fs::is_directory(*root, error)) return -1;
  return std::min<long long>(static_cast<long long>(space.available), kMostFreeBytes);
}

void DosDisk::OverrideFreeBytes(char drive, long long bytes) {
  const char letter = UpperChar(drive);
  std::erase_if(freeOverrides_, [letter](const auto& entry) { return entry.first == letter; });
  if (bytes >= 0) freeOverrides_.emplace_back(letter, bytes);
}

std::string DosDisk::FindFirst(std::string_view spec) {
  findResults_ = Impl::Search(*this, spec);
  findNext_ = 0;
  return FindNext();
}

std::string DosDisk::FindNext() {
  if (findNext_ >= findResults_.size()) return {};
  return findResults_[findNext_++];
}

bool DosDisk::SaveMemoryImage(std::string_view name, const IntArray& block, int first,
                              int lengthBytes) {
  const auto file = EncodeMemoryImage(block, first, lengthBytes);
  if (!file) return false;
  const auto target = Impl::ResolveFile(*this, name);
  if (!target) return false;
  return SaveHostFile(target->real, *file, seams_);
}

bool DosDisk::SaveMemoryImages(std::span<const MemoryImageWrite> files) {
  std::vector<HostFile> hostFiles;
  for (const MemoryImageWrite& file : files) {
    auto bytes = EncodeMemoryImage(file.block, file.first, file.lengthBytes);
    if (!bytes) return false;
    const auto target = Impl::ResolveFile(*this, file.name);
    if (!target) return false;
    hostFiles.push_back({target->real, std::move(*bytes)});
  }
  return !WriteHostFiles(hostFiles, HostWriteMode::Replace, seams_.several);
}

void DosDisk::SettleSaves(std::string_view name) {
  const auto file = Impl::ResolveFile(*this, name);
  if (file) SettleInterruptedWrites(file->real.parent_path());
}

bool DosDisk::LoadMemoryImage(std::string_view name, IntArray& destination, int first) {
  const auto source = Impl::ResolveFile(*this, name);
  if (!source) return false;
  const auto bytes = ReadHostFile(source->real, kMostMemoryImageFileBytes);
  return bytes && PlaceMemoryImage(*bytes, destination, first);
}

std::optional<std::vector<uint8_t>> DosDisk::ReadBytes(std::string_view name, std::size_t count) {
  const auto source = Impl::ResolveFile(*this, name);
  if (!source) return std::nullopt;
  return ReadHostFile(source->real, count);
}

std::string DosDisk::StartupFileName(std::string_view name) {
  const std::string asGiven(name);
  if (ReadBytes(asGiven, 0)) return asGiven;
  const std::string inDataFolder = std::string(1, kDataDrive) + ":" + asGiven;
  if (ReadBytes(inDataFolder, 0)) return inDataFolder;
  return asGiven;
}

std::optional<std::filesystem::path> DosDisk::HostPath(std::string_view name) const {
  const auto resolved = Impl::ResolveFile(*this, name);
  if (!resolved) return std::nullopt;
  return resolved->host;
}

}  // namespace sw
