/*
 * Turns bytes into memory-image files and back. Writing narrows step by step: the whole-array
 * EncodeMemoryImage calls the block one, which copies the bytes out and calls the span one, which
 * puts the header in front. Reading stacks the other way: DecodeMemoryImageHeader adds the
 * signature test to ReadMemoryImageHeader, PlaceMemoryImage adds the bounds tests and the copy,
 * and DecodeMemoryImageWords calls it on an array it has sized itself. A refusal met at one step
 * is handed up unchanged by the steps above it.
 */
#include "formats/MemoryImage.h"

namespace sw {

namespace {

// Low byte first: 20 0C hex gives 0C20 hex, 3104. The caller must already know that `offset` + 1
// lies inside the span.
uint16_t WordAt(std::span<const uint8_t> bytes, std::size_t offset) {
  return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

void PutWord(uint8_t* out, uint16_t value) {
  out[0] = static_cast<uint8_t>(value & 0xFF);
  out[1] = static_cast<uint8_t>(value >> 8);
}

constexpr std::size_t kHeaderBytes = kMemoryImageHeaderBytes;

}  // namespace

const char* RefusalName(MemoryImageRefusal refusal) {
  switch (refusal) {
    case MemoryImageRefusal::TooShort:
      return "too short";
    case MemoryImageRefusal::NotMemoryImage:
      return "not a memory-image file";
    case MemoryImageRefusal::LengthPastEnd:
      return "length past the end";
    case MemoryImageRefusal::DoesNotFit:
      return "does not fit the destination";
    case MemoryImageRefusal::LengthOutOfRange:
      return "length out of range";
    case MemoryImageRefusal::OutsideBlock:
      return "outside the block";
    case MemoryImageRefusal::WrongLength:
      return "wrong length";
    case MemoryImageRefusal::FrameTooLarge:
      return "frame too large";
    case MemoryImageRefusal::ArrayTooLarge:
      return "array too large";
  }
  // Each of the nine enumerators has a case, so only a value cast from some other number gets
  // here.
  return "unknown refusal";
}

std::array<uint8_t, kMemoryImageHeaderBytes> EncodeMemoryImageHeader(
    const MemoryImageHeader& header) {
  // The braces set byte 0 and zero the other six, which the three words then fill.
  std::array<uint8_t, kMemoryImageHeaderBytes> bytes{header.signature};
  PutWord(&bytes[1], header.segment);
  PutWord(&bytes[3], header.offset);
  PutWord(&bytes[5], header.length);
  return bytes;
}

Result<std::vector<uint8_t>, MemoryImageRefusal> EncodeMemoryImage(std::span<const uint8_t> data) {
  // Tested before the cast to 16 bits, which would turn a size of 65536 into a length field of 0.
  if (data.size() > static_cast<std::size_t>(kMostMemoryImageLength)) {
    return MemoryImageRefusal::LengthOutOfRange;
  }
  MemoryImageHeader header;
  header.length = static_cast<uint16_t>(data.size());
  const auto start = EncodeMemoryImageHeader(header);
  std::vector<uint8_t> file(start.begin(), start.end());
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

Result<std::vector<uint8_t>, MemoryImageRefusal> EncodeMemoryImage(const IntArray& block, int first,
                                                                   int lengthBytes) {
  if (lengthBytes < 0 || lengthBytes > kMostMemoryImageLength) {
    return MemoryImageRefusal::LengthOutOfRange;
  }
  // `first` may equal Size(), the position just past the last element. The range tests come first
  // so that BytesFrom is not asked about an index outside the array.
  if (first < 0 || first > block.Size() || block.BytesFrom(first) < lengthBytes) {
    return MemoryImageRefusal::OutsideBlock;
  }
  std::vector<uint8_t> data(static_cast<std::size_t>(lengthBytes));
  for (int i = 0; i < lengthBytes; ++i)
    data[static_cast<std::size_t>(i)] = block.Byte(first, i);
  return EncodeMemoryImage(data);
}

std::vector<uint8_t> EncodeMemoryImage(const IntArray& words) {
  // 32767 elements make 65534 bytes, which a length field can hold. One more would make 65536, a
  // refusal, and Take() stops the program on a refusal.
  auto file = EncodeMemoryImage(words, 0, 2 * words.Size());
  return std::move(file).Take();
}

Result<uint8_t, MemoryImageRefusal> MemoryImageSignature(std::span<const uint8_t> bytes) {
  if (bytes.size() < static_cast<std::size_t>(kMemoryImageSignatureBytes)) {
    return MemoryImageRefusal::TooShort;
  }
  return bytes[0];
}

Result<MemoryImageHeader, MemoryImageRefusal> ReadMemoryImageHeader(
    std::span<const uint8_t> bytes) {
  // Seven bytes cover the furthest read below, the word at 5, which ends at byte 6.
  if (bytes.size() < kHeaderBytes) return MemoryImageRefusal::TooShort;
  return MemoryImageHeader{bytes[0], WordAt(bytes, 1), WordAt(bytes, 3), WordAt(bytes, 5)};
}

Result<MemoryImageHeader, MemoryImageRefusal> DecodeMemoryImageHeader(
    std::span<const uint8_t> bytes) {
  auto header = ReadMemoryImageHeader(bytes);
  // The `header &&` matters: reading the signature of a refused result would abort. A short file
  // therefore stays TooShort, whatever its first byte.
  if (header && header->signature != kMemoryImageSignature) {
    return MemoryImageRefusal::NotMemoryImage;
  }
  return header;
}

Result<int, MemoryImageRefusal> PlaceMemoryImage(std::span<const uint8_t> file,
                                                 IntArray& destination, int first) {
  const auto header = DecodeMemoryImageHeader(file);
  if (!header) return header.Why();
  const int length = header->length;
  // The subtraction cannot wrap, since an accepted header means at least seven bytes. A 39-byte
  // file leaves 32, so a length field of 33 is refused.
  if (file.size() - kHeaderBytes < static_cast<std::size_t>(length)) {
    return MemoryImageRefusal::LengthPastEnd;
  }
  if (first < 0 || first > destination.Size() || destination.BytesFrom(first) < length) {
    return MemoryImageRefusal::DoesNotFit;
  }
  for (int i = 0; i < length; ++i)
    destination.SetByte(first, i, file[kHeaderBytes + static_cast<std::size_t>(i)]);
  return length;
}

Result<IntArray, MemoryImageRefusal> DecodeMemoryImageWords(std::span<const uint8_t> file,
                                                            int length) {
  const auto header = DecodeMemoryImageHeader(file);
  if (!header) return header.Why();
  // Once equal to a 16-bit field, `length` is known to be 0 to 65535, so the array size below
  // cannot be negative.
  if (header->length != length) return MemoryImageRefusal::WrongLength;
  // Rounds up so that an odd last byte has a word to go in: 32 bytes take 16 words, 33 take 17.
  IntArray words((length + 1) / 2);
  const auto placed = PlaceMemoryImage(file, words, 0);
  if (!placed) return placed.Why();
  return words;
}

}  // namespace sw
