#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sw {

// Bytes packed by runs, for the undo history's pictures, whose changes are mostly long stretches
// of one byte (0 in a difference, the background in a frame). A packed stream is a sequence of
// pieces, each a control byte and its bytes: control 0-127 is followed by control + 1 bytes taken
// as they are; control 128-254 by one byte that stands for control - 125 copies of itself (3 to
// 129); control 255 by a count of 130 to 65535, low byte first, and the byte repeated that often,
// so that an empty page costs a few bytes. Packing never grows the bytes by more than one control
// byte in 128.
std::vector<uint8_t> PackByteRuns(const std::vector<uint8_t>& bytes);
// The bytes again; `count` is the number that were packed. A stream that does not give exactly
// that many is a programming error and stops the program.
std::vector<uint8_t> UnpackByteRuns(const std::vector<uint8_t>& packed, std::size_t count);

// Bytes that are mostly 0 with the others scattered, as the difference between two pictures is:
// whichever is smaller of the runs above and a map of which bytes are not 0 (a bit a byte, bit 0
// first, itself packed by runs) followed by those bytes. The first byte tells which: 0 runs, 1 a
// map, which then gives its packed length in four bytes, low byte first.
std::vector<uint8_t> PackBytes(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> UnpackBytes(const std::vector<uint8_t>& packed, std::size_t count);

}  // namespace sw
