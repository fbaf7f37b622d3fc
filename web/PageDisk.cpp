#include "web/PageDisk.h"

#include "web/PageBridge.h"

namespace sw {

bool PageDisk::SaveMemoryImage(std::string_view name, const IntArray& block, int first,
                               int lengthBytes) {
  if (!disk_.SaveMemoryImage(name, block, first, lengthBytes)) return false;
  KeepDriveC();
  return true;
}

}  // namespace sw
