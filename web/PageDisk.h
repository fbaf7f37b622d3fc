#pragma once

#include "disk/DosDisk.h"
#include "platform/Disk.h"

namespace sw {

// The page's disk: the DOS view of the page's folders, drive C kept in the browser's own storage.
// Every save that succeeds is written through to that storage before it returns, so work saved
// survives a reload of the page, or its closing, at any moment after.
class PageDisk final : public Disk {
 public:
  // The DOS disk has settled the saves that a closed tab stopped half way; the settled files are
  // kept at once, so the browser's storage never holds the half-made save again.
  explicit PageDisk(DosDisk& disk);

  char CurrentDrive() override { return disk_.CurrentDrive(); }
  long long DriveFreeBytes(std::string_view drive) override { return disk_.DriveFreeBytes(drive); }
  std::string FindFirst(std::string_view spec) override { return disk_.FindFirst(spec); }
  std::string FindNext() override { return disk_.FindNext(); }
  bool SaveMemoryImage(std::string_view name, const IntArray& block, int first,
                       int lengthBytes) override;
  bool SaveMemoryImages(std::span<const MemoryImageWrite> files) override;
  void SettleSaves(std::string_view name) override;
  bool LoadMemoryImage(std::string_view name, IntArray& destination, int first) override {
    return disk_.LoadMemoryImage(name, destination, first);
  }
  std::optional<std::vector<uint8_t>> ReadBytes(std::string_view name, std::size_t count) override {
    return disk_.ReadBytes(name, count);
  }
  std::string StartupFileName(std::string_view name) override {
    return disk_.StartupFileName(name);
  }

 private:
  DosDisk& disk_;
};

}  // namespace sw
