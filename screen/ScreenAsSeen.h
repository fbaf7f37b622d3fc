#pragma once

#include <cstdint>
#include <vector>

#include "screen/Screen.h"

namespace sw {

// The screen as it is seen: every pixel, row by row, as the 0xRRGGBB of the EGA colour its
// attribute's palette entry names.
std::vector<uint32_t> ScreenAsSeen(const Screen& screen);

}  // namespace sw
