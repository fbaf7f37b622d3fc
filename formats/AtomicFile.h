#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sw {

// Host files written whole or not at all. The new contents go to a hidden temporary file in the
// target's folder, reach the device, and only then take the target's name, so no reader ever
// sees a file half written, whatever fails on the way. Files written together take their names
// together: once every new file is complete, a small hidden record beside them lists them, and
// SettleInterruptedWrites completes what that record lists when the process was stopped between
// the names; stopped before the record, the old files stay and the hidden files are removed.

struct HostFile {
  std::filesystem::path path;
  std::vector<uint8_t> bytes;
};

enum class HostWriteMode {
  Replace,     // a file already there is replaced (unless no one may write it)
  CreateOnly,  // a file already there is left alone and the write refused
};

struct HostWriteFailure {
  std::filesystem::path file;
  std::string why;      // what went wrong, in a few words ("it exists", "Permission denied")
  bool exists = false;  // the write was refused because the file is there (CreateOnly)
};

// Where a test may stop a write: once every new file is complete, before the record of a write
// of several files is made; and after the k-th file (from 1) has taken its name.
struct HostWriteSeams {
  std::function<void()> staged;
  std::function<void(std::size_t)> placed;
};

// Replaces `target` with a file holding exactly `bytes`, or leaves it as it was. A file that no
// one may write, or that this program may not write, is not replaced.
bool ReplaceHostFile(const std::filesystem::path& target, const std::vector<uint8_t>& bytes);

// Writes every file, or none: when one of them cannot be written, those already in place are
// taken back (a new file removed, a replaced one restored), so the folders look as before. A
// replaced file keeps its permissions. Nothing when all are written.
std::optional<HostWriteFailure> WriteHostFiles(std::span<const HostFile> files, HostWriteMode mode,
                                               const HostWriteSeams& seams = {});

// Puts `folder` in order after writes that were stopped: a write of several files whose record
// is there is completed (every file takes its new contents), and the hidden temporary files and
// second names of writes that were stopped are removed. Writes still running (their files are
// locked) are left alone. Afterwards each name holds its old file or its new one, whole.
void SettleInterruptedWrites(const std::filesystem::path& folder);

// Whether `name` is one of the hidden names these writes make: ".NAME.xxxxxxxx" followed by
// ".tmp", ".old" or ".commit".
bool IsHiddenWriteName(const std::string& name);

}  // namespace sw
