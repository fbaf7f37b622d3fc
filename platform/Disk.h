#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/IntArray.h"

namespace sw {

// Files as a DOS program sees them: drive letters, DOS paths ("C:\SPRITES\NAME.SW" or relative to
// the current directory of the current drive), names matched without regard to case. Every
// operation reports failure by its result; none throws.
class Disk {
 public:
  virtual ~Disk() = default;

  virtual char CurrentDrive() = 0;
  // Free bytes on the drive, or -1 when it does not exist or does not answer, or when `drive` is
  // not exactly one character.
  virtual long long DriveFreeBytes(std::string_view drive) = 0;
  // The first (then the next) ordinary file matching the mask, as a name of up to 12 characters,
  // or "" when no more match. No directories, no hidden files; "*.*" matches every name.
  virtual std::string FindFirst(std::string_view spec) = 0;
  virtual std::string FindNext() = 0;

  // Writes a memory-image file (formats/MemoryImage.h) whose data is `lengthBytes` bytes of
  // `block` from element `first`. An existing file is replaced only by a complete new one.
  virtual bool SaveMemoryImage(std::string_view name, const IntArray& block, int first,
                               int lengthBytes) = 0;
  // One file of a save of several: the arguments of SaveMemoryImage.
  struct MemoryImageWrite {
    std::string_view name;
    const IntArray& block;
    int first;
    int lengthBytes;
  };
  // Writes several memory-image files as one save: each is written whole first, and nothing
  // changes when any of them cannot be; then they take their names together. A save stopped at
  // any instant leaves all the old files or, once SettleSaves (or the next start) has run beside
  // them, all the new ones. A disk that cannot promise that writes them one after the other.
  virtual bool SaveMemoryImages(std::span<const MemoryImageWrite> files) {
    for (const MemoryImageWrite& file : files) {
      if (!SaveMemoryImage(file.name, file.block, file.first, file.lengthBytes)) return false;
    }
    return true;
  }
  // Completes, or undoes, a save of several files beside `name` that was stopped half way.
  virtual void SettleSaves(std::string_view name) { (void)name; }

  // Places exactly the header's length of data bytes in `destination` from element `first`.
  // Fails, placing nothing, when the file cannot be read, is not a memory-image file, is shorter
  // than its header says, or the data would not fit the destination.
  virtual bool LoadMemoryImage(std::string_view name, IntArray& destination, int first) = 0;
  // Up to `count` bytes from the start of the file; nothing when it cannot be opened.
  virtual std::optional<std::vector<uint8_t>> ReadBytes(std::string_view name,
                                                        std::size_t count) = 0;

  // The DOS name under which a start-up data file ("SWTITLE1.SW" and the like) is read: the file in
  // the current directory, or, when it is absent there, the copy in the program's data folder.
  virtual std::string StartupFileName(std::string_view name) = 0;
};

}  // namespace sw
