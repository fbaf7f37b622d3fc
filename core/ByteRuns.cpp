/*
 * Packing works in two layers. The run layer scans for repeats of three or more equal bytes and
 * gathers whatever lies between them into literal pieces. The layer above packs the same input by
 * runs and as a map of nonzero bytes, compares the sizes, and writes a leading form byte that its
 * unpacker branches on; the map goes through the run layer too. Neither stream stores the unpacked
 * size, so the caller must keep it and pass it back, and a mismatch aborts.
 */
#include "core/ByteRuns.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace sw {
namespace {

constexpr std::size_t kLongestLiteral = 128;
// A pair costs two bytes as a repeat piece and two inside a literal, but splitting a literal
// around it can add another control byte, so repeats start at three.
constexpr std::size_t kShortestRepeat = 3;
constexpr std::size_t kLongestShortRepeat = 129;
constexpr uint8_t kLongRepeat = 255;
// The count has two bytes, so a longer run is split: 70000 equal bytes become pieces of 65535 and
// 4465.
constexpr std::size_t kLongestRepeat = 65535;

// How many times bytes[at] repeats from `at` on, up to the longest repeat one piece holds.
std::size_t RepeatAt(const std::vector<uint8_t>& bytes, std::size_t at) {
  std::size_t length = 1;
  while (at + length < bytes.size() && length < kLongestRepeat && bytes[at + length] == bytes[at])
    ++length;
  return length;
}

[[noreturn]] void Corrupt(const char* why) {
  std::fprintf(stderr, "UnpackByteRuns: %s\n", why);
  std::abort();
}

}  // namespace

std::vector<uint8_t> PackByteRuns(const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> packed;
  std::size_t literalStart = 0;
  std::size_t at = 0;
  // Writes the pending bytes from literalStart up to end, or nothing when there are none. 300
  // pending bytes become pieces of 128, 128 and 44, with control bytes 127, 127 and 43.
  auto flushLiteral = [&](std::size_t end) {
    while (literalStart < end) {
      const std::size_t length = std::min(kLongestLiteral, end - literalStart);
      packed.push_back(static_cast<uint8_t>(length - 1));
      packed.insert(packed.end(), bytes.begin() + static_cast<std::ptrdiff_t>(literalStart),
                    bytes.begin() + static_cast<std::ptrdiff_t>(literalStart + length));
      literalStart += length;
    }
  };
  while (at < bytes.size()) {
    const std::size_t repeat = RepeatAt(bytes, at);
    if (repeat < kShortestRepeat) {
      // literalStart stays put, so these bytes join the pending literal.
      at += repeat;
      continue;
    }
    // The pending literal must go out before the repeat, or the bytes would unpack out of order.
    flushLiteral(at);
    if (repeat <= kLongestShortRepeat) {
      // 3 copies give 128 and 129 give 254, which leaves 255 free to mark the long form.
      packed.push_back(static_cast<uint8_t>(repeat + 125));
    } else {
      packed.push_back(kLongRepeat);
      packed.push_back(static_cast<uint8_t>(repeat & 0xFF));
      packed.push_back(static_cast<uint8_t>(repeat >> 8));
    }
    packed.push_back(bytes[at]);
    at += repeat;
    literalStart = at;
  }
  flushLiteral(bytes.size());
  packed.shrink_to_fit();
  return packed;
}

std::vector<uint8_t> UnpackByteRuns(const std::vector<uint8_t>& packed, std::size_t count) {
  std::vector<uint8_t> bytes;
  bytes.reserve(count);
  std::size_t at = 0;
  while (at < packed.size()) {
    const uint8_t control = packed[at++];
    if (control < 128) {
      const std::size_t length = std::size_t{control} + 1;
      // Comparing with what remains avoids a sum, and at never exceeds the size, so the
      // subtraction cannot wrap.
      if (packed.size() - at < length) Corrupt("a literal piece runs past the end");
      bytes.insert(bytes.end(), packed.begin() + static_cast<std::ptrdiff_t>(at),
                   packed.begin() + static_cast<std::ptrdiff_t>(at + length));
      at += length;
    } else if (control < kLongRepeat) {
      if (at == packed.size()) Corrupt("a repeat piece has no byte");
      bytes.insert(bytes.end(), std::size_t{control} - 125, packed[at++]);
    } else {
      if (packed.size() - at < 3) Corrupt("a long repeat piece has no count or no byte");
      // This count hides the parameter only within this branch; the final check uses the caller's.
      const std::size_t count = packed[at] | std::size_t{packed[at + 1]} << 8;
      bytes.insert(bytes.end(), count, packed[at + 2]);
      at += 3;
    }
  }
  if (bytes.size() != count) Corrupt("the pieces give another number of bytes");
  return bytes;
}

std::vector<uint8_t> PackBytes(const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> runs = PackByteRuns(bytes);
  std::vector<uint8_t> map((bytes.size() + 7) / 8, 0);
  std::vector<uint8_t> others;
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    if (bytes[k] == 0) continue;
    // Byte 10, for example, sets bit 2 of map[1].
    map[k / 8] = static_cast<uint8_t>(map[k / 8] | 1 << (k % 8));
    others.push_back(bytes[k]);
  }
  const std::vector<uint8_t> packedMap = PackByteRuns(map);
  std::vector<uint8_t> packed;
  if (runs.size() <= 5 + packedMap.size() + others.size()) {
    packed.reserve(1 + runs.size());
    packed.push_back(0);
    packed.insert(packed.end(), runs.begin(), runs.end());
    return packed;
  }
  packed.reserve(5 + packedMap.size() + others.size());
  packed.push_back(1);
  for (int shift = 0; shift < 32; shift += 8)
    packed.push_back(static_cast<uint8_t>(packedMap.size() >> shift));
  packed.insert(packed.end(), packedMap.begin(), packedMap.end());
  packed.insert(packed.end(), others.begin(), others.end());
  return packed;
}

std::vector<uint8_t> UnpackBytes(const std::vector<uint8_t>& packed, std::size_t count) {
  if (packed.empty()) Corrupt("no form byte");
  if (packed[0] == 0) return UnpackByteRuns({packed.begin() + 1, packed.end()}, count);
  if (packed[0] != 1 || packed.size() < 5) Corrupt("an unknown form or no map length");
  std::size_t mapLength = 0;
  for (int k = 0; k < 4; ++k)
    mapLength |= std::size_t{packed[static_cast<std::size_t>(1 + k)]} << (8 * k);
  if (packed.size() - 5 < mapLength) Corrupt("the map runs past the end");
  const auto mapStart = packed.begin() + 5;
  // The map's size is rounded up as in PackBytes, so a count of 10 demands exactly 2 map bytes.
  const std::vector<uint8_t> map = UnpackByteRuns(
      {mapStart, mapStart + static_cast<std::ptrdiff_t>(mapLength)}, (count + 7) / 8);
  std::vector<uint8_t> bytes(count, 0);
  std::size_t next = 5 + mapLength;
  for (std::size_t k = 0; k < count; ++k) {
    // A clear bit leaves the initial 0 and consumes nothing, so the stored bytes must be in
    // ascending position order.
    if ((map[k / 8] >> (k % 8) & 1) == 0) continue;
    if (next == packed.size()) Corrupt("the map names more bytes than follow it");
    bytes[k] = packed[next++];
  }
  if (next != packed.size()) Corrupt("bytes are left over after the map");
  return bytes;
}

}  // namespace sw
