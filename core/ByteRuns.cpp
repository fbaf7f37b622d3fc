#include "core/ByteRuns.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace sw {
namespace {

constexpr std::size_t kLongestLiteral = 128;
constexpr std::size_t kShortestRepeat = 3;
constexpr std::size_t kLongestShortRepeat = 129;
constexpr uint8_t kLongRepeat = 255;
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
      at += repeat;
      continue;
    }
    flushLiteral(at);
    if (repeat <= kLongestShortRepeat) {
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
      if (packed.size() - at < length) Corrupt("a literal piece runs past the end");
      bytes.insert(bytes.end(), packed.begin() + static_cast<std::ptrdiff_t>(at),
                   packed.begin() + static_cast<std::ptrdiff_t>(at + length));
      at += length;
    } else if (control < kLongRepeat) {
      if (at == packed.size()) Corrupt("a repeat piece has no byte");
      bytes.insert(bytes.end(), std::size_t{control} - 125, packed[at++]);
    } else {
      if (packed.size() - at < 3) Corrupt("a long repeat piece has no count or no byte");
      const std::size_t count = packed[at] | std::size_t{packed[at + 1]} << 8;
      bytes.insert(bytes.end(), count, packed[at + 2]);
      at += 3;
    }
  }
  if (bytes.size() != count) Corrupt("the pieces give another number of bytes");
  return bytes;
}

}  // namespace sw
