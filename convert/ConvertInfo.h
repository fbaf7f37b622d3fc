#pragma once

#include <string>

#include "convert/ConvertInputs.h"

namespace sw {

// What info tells about a file: a first line naming the kind, then its frame size, frames,
// elements and palette, each on a line of its own.
std::string DescribeFile(const FileFacts& facts);

}  // namespace sw
