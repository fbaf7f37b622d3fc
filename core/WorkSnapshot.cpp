/*
 * Makes a full-length page array whose image size is the storage area's.
 */
#include "core/WorkSnapshot.h"

#include "core/ScreenRegions.h"

namespace sw {

IntArray EmptyPagePicture() {
  IntArray picture(kPageArraySize);
  SetFrameImageSize(picture, 0, {kStorageArea.Width(), kStorageArea.Height()});
  return picture;
}

}  // namespace sw
