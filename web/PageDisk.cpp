#include "web/PageDisk.h"

#include "web/PageBridge.h"

namespace sw {

PageDisk::PageDisk(DosDisk& disk) : disk_(disk) {
  KeepDriveC();
}

// A save the browser's storage did not take would be gone after a reload, so it fails here as a
// full disk would, and the editor says so.
bool PageDisk::SaveMemoryImage(std::string_view name, const IntArray& block, int first,
                               int lengthBytes) {
  return disk_.SaveMemoryImage(name, block, first, lengthBytes) && KeepDriveC();
}

bool PageDisk::SaveMemoryImages(std::span<const MemoryImageWrite> files) {
  return disk_.SaveMemoryImages(files) && KeepDriveC();
}

void PageDisk::SettleSaves(std::string_view name) {
  disk_.SettleSaves(name);
  KeepDriveC();
}

}  // namespace sw
