// ".SET" decoding and the description check on any bytes. A description the check lets through
// must name frames that fit a frame and a frames file one integer array can hold.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "formats/FrameImage.h"
#include "formats/SetFile.h"

using namespace sw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const auto description = DecodeSetFile(std::span<const uint8_t>(data, size));
  if (!description) return 0;
  if (DecodeSetWords(EncodeSetWords(*description)) != *description) std::abort();
  if (CheckSetDescription(*description)) return 0;
  const long long length = SetFramesLength(*description);
  if (description->width > kMostFrameSize.width || description->height > kMostFrameSize.height ||
      length < 0 || length > 2LL * kMostArrayElements)
    std::abort();
  return 0;
}
