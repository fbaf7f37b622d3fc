#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formats/Result.h"
#include "png/Png.h"

namespace sw {

// An animated GIF of pictures of one size and one palette (the first picture's, at most 256
// colours, with its transparent entry), each shown for `delay` hundredths of a second, playing
// in a loop for ever. Encoded by giflib; refused with giflib's reason.
Result<std::vector<uint8_t>, std::string> EncodeGif(std::span<const IndexedImage> frames,
                                                    int delay);

}  // namespace sw
