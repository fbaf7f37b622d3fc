#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sw {

// Host files written whole or not at all. The new contents go to a hidden temporary file in the
// target's folder, reach the device, and only then take the target's name, so no reader ever
// sees a file half written, whatever fails on the way.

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

// Replaces `target` with a file holding exactly `bytes`, or leaves it as it was. A file that no
// one may write, or that this program may not write, is not replaced.
bool ReplaceHostFile(const std::filesystem::path& target, const std::vector<uint8_t>& bytes);

// Writes every file, or none: when one of them cannot be written, those already in place are
// taken back (a new file removed, a replaced one restored), so the folders look as before. A
// replaced file keeps its permissions. Nothing when all are written.
std::optional<HostWriteFailure> WriteHostFiles(std::span<const HostFile> files, HostWriteMode mode);

}  // namespace sw
