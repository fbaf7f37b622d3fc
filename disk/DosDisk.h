#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "formats/AtomicFile.h"
#include "platform/Disk.h"

namespace sw {

// The DOS view of host folders: each drive letter maps to a host directory, the current directory
// of every drive is its root, and names are matched without regard to case. New files get the
// names as given (the editor's name fields give upper case).
//
// A save writes an unnamed temporary file in the target's folder and links it into place, so a
// save killed half way leaves nothing. Where the file system has no unnamed files, a hidden
// temporary file (".NAME.xxxxxxxx.tmp") is used instead, locked while it is written; making a
// disk clears those of them that no running save holds from the drives' folders. A save of
// several files (a frame set's description and frames) writes them all to hidden temporary
// files and then gives them their names with a record beside them; making a disk, or settling
// the folder before a load, completes a save stopped between the names.
class DosDisk : public Disk {
 public:
  DosDisk(std::vector<std::pair<char, std::filesystem::path>> drives, char currentDrive,
          std::filesystem::path dataFolder);

  // What a test may change in how a save writes: a call in the middle of writing the data (to stop
  // the process there), and the hidden named temporary file even where unnamed ones work.
  struct WriteSeams {
    std::function<void()> midWrite;
    bool namedTemporary = false;
    HostWriteSeams several;  // for SaveMemoryImages
  };
  void SetWriteSeams(WriteSeams seams) { seams_ = std::move(seams); }
  // Completes the saves of several files that were killed between their names, and removes the
  // hidden temporary files of saves that were killed, in every drive's folder.
  void ClearStaleTemporaries() const;

  char CurrentDrive() override;
  long long DriveFreeBytes(std::string_view drive) override;
  std::string FindFirst(std::string_view spec) override;
  std::string FindNext() override;
  bool SaveMemoryImage(std::string_view name, const IntArray& block, int first,
                       int lengthBytes) override;
  bool SaveMemoryImages(std::span<const MemoryImageWrite> files) override;
  void SettleSaves(std::string_view name) override;
  bool LoadMemoryImage(std::string_view name, IntArray& destination, int first) override;
  std::optional<std::vector<uint8_t>> ReadBytes(std::string_view name, std::size_t count) override;
  std::string StartupFileName(std::string_view name) override;

  // The host file a DOS name stands for: an existing entry when one matches without regard to
  // case, else the name as it would be created; nothing when the drive is not mapped.
  std::optional<std::filesystem::path> HostPath(std::string_view name) const;
  // Makes DriveFreeBytes report `bytes` for the drive instead of what the host says (scripts use
  // it to try the free-space rules); a negative value goes back to the host's figure.
  void OverrideFreeBytes(char drive, long long bytes);

 private:
  struct Impl;
  std::vector<std::pair<char, std::filesystem::path>> drives_;
  char currentDrive_;
  std::filesystem::path dataFolder_;
  std::vector<std::pair<char, long long>> freeOverrides_;
  std::vector<std::string> findResults_;
  std::size_t findNext_ = 0;
  WriteSeams seams_;
};

}  // namespace sw
