#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "formats/IntArray.h"
#include "formats/Result.h"

namespace sw {

// A memory-image file is what BSAVE writes and BLOAD reads: a seven-byte header, then a block of
// memory verbatim. Words are little-endian:
//
//   0   signature, 253 (FD hex)
//   1   segment the block was saved from, 16-bit
//   3   offset the block was saved from, 16-bit
//   5   length of the data in bytes, 16-bit unsigned
//   7   the data; nothing follows it
//
// Readers here use only the signature and the length and place the data wherever their caller
// asks, so the segment and offset are written as 0 and ignored when read.

inline constexpr uint8_t kMemoryImageSignature = 253;
// The signature alone tells a memory-image file; a check that asks no more reads one byte.
inline constexpr int kMemoryImageSignatureBytes = 1;
inline constexpr int kMemoryImageHeaderBytes = 7;
inline constexpr int kMostMemoryImageLength = 0xFFFF;
inline constexpr int kMostMemoryImageFileBytes = kMemoryImageHeaderBytes + kMostMemoryImageLength;

struct MemoryImageHeader {
  uint8_t signature = kMemoryImageSignature;
  uint16_t segment = 0;
  uint16_t offset = 0;
  uint16_t length = 0;
  bool operator==(const MemoryImageHeader&) const = default;
};

// Why a memory-image file, or one of the layouts kept in one, is refused.
enum class MemoryImageRefusal {
  TooShort,          // the bytes end inside the header (or, for the signature alone, are none)
  NotMemoryImage,    // the first byte is not 253
  LengthPastEnd,     // the length field promises more data than the file holds
  DoesNotFit,        // the data would not fit the destination from the element asked for
  LengthOutOfRange,  // a block to save is negative or longer than a length field can say
  OutsideBlock,      // the block to save does not hold that many bytes from the element asked for
  WrongLength,       // the length field is not the one the layout has
  FrameTooLarge,     // a frame-set description names frames larger than a frame may be
  ArrayTooLarge,     // a frame-set description's frames would not fit one integer array
};
const char* RefusalName(MemoryImageRefusal refusal);

// The seven header bytes.
std::array<uint8_t, kMemoryImageHeaderBytes> EncodeMemoryImageHeader(
    const MemoryImageHeader& header);
// A whole file: the header (segment and offset 0), then `data`.
Result<std::vector<uint8_t>, MemoryImageRefusal> EncodeMemoryImage(std::span<const uint8_t> data);
// A whole file whose data is `lengthBytes` bytes of `block` from element `first` on.
Result<std::vector<uint8_t>, MemoryImageRefusal> EncodeMemoryImage(const IntArray& block, int first,
                                                                   int lengthBytes);
// A whole file whose data is every element of `words`, which holds at most 32767 of them.
std::vector<uint8_t> EncodeMemoryImage(const IntArray& words);

// The first byte of a file, whatever it is; refused only when there is none.
Result<uint8_t, MemoryImageRefusal> MemoryImageSignature(std::span<const uint8_t> bytes);
// The header fields as they stand, signature included; refused only when the bytes end inside it.
Result<MemoryImageHeader, MemoryImageRefusal> ReadMemoryImageHeader(std::span<const uint8_t> bytes);
// The header of a memory-image file: refused as ReadMemoryImageHeader refuses, and when the
// signature is not 253.
Result<MemoryImageHeader, MemoryImageRefusal> DecodeMemoryImageHeader(
    std::span<const uint8_t> bytes);
// Places exactly the header's length of data bytes in `destination` from element `first` on and
// gives that length. Refused, placing nothing, as DecodeMemoryImageHeader refuses, when the file
// ends before its data does, and when the data would not fit the destination. Bytes after the
// data are not read.
Result<int, MemoryImageRefusal> PlaceMemoryImage(std::span<const uint8_t> file,
                                                 IntArray& destination, int first);
// The data of a file whose layout fixes its length, as `length` / 2 words: refused as
// DecodeMemoryImageHeader refuses, when its length field is not `length`, and when the file ends
// before its data does.
Result<IntArray, MemoryImageRefusal> DecodeMemoryImageWords(std::span<const uint8_t> file,
                                                            int length);

}  // namespace sw
