#include "web/PageDisk.h"

#include "web/PageBridge.h"

namespace sw {

bool PageDisk::SaveMemoryImage(std::string_view name, const IntArray& block, int first,
                               int lengthBytes) {
  // A save the browser's storage did not take would be gone after a reload, so it fails here as
  // a full disk would, and the editor says so.
  return disk_.SaveMemoryImage(name, block, first, lengthBytes) && KeepDriveC();
}

}  // namespace sw
