// The converter's import on any bytes as a PNG file: the header's size checks, libpng's reading of
// every kind of PNG, the palette indices, the colour mapping and the cutting into cells. The
// input's first byte chooses the request (one frame, or a grid of 1 x 1, 8 x 8 or 16 x 16 cells,
// a count, a transparent attribute); the rest is the file, whose chunks are given their right
// checksums first, so that a mutation reaches the reading instead of failing libpng's checksum.
// Whatever the bytes, the import gives frames of the cell's size that fit one integer array, or a
// reason.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "convert/ImportPicture.h"
#include "formats/SetFile.h"

using namespace sw;

namespace {

uint32_t BigEndian(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 |
         static_cast<uint32_t>(at[2]) << 8 | at[3];
}

// Each whole chunk after the 8-byte signature gets the CRC of its type and data.
void MendChecksums(std::vector<uint8_t>& file) {
  std::size_t at = 8;
  while (at + 12 <= file.size()) {
    const uint32_t length = BigEndian(&file[at]);
    if (length > file.size() - at - 12) break;
    const std::size_t end = at + 8 + length;
    const auto crc = static_cast<uint32_t>(crc32(0, &file[at + 4], length + 4));
    for (int i = 0; i < 4; ++i)
      file[end + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    at = end + 4;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const uint8_t choice = data[0];
  ImportRequest request;
  static constexpr FrameImageSize kGrids[] = {{1, 1}, {8, 8}, {16, 16}};
  if (choice % 4 != 0) request.grid = kGrids[choice % 4 - 1];
  if (choice & 0x10) request.count = 1 + (choice >> 5);
  if (choice & 0x08) request.transparent = choice >> 4;
  std::vector<uint8_t> file(data + 1, data + size);
  MendChecksums(file);
  const auto imported = ImportPng(file, request);
  if (!imported) {
    if (imported.Why().empty()) std::abort();
    return 0;
  }
  if (imported->frames.empty()) std::abort();
  if (request.grid && imported->size != *request.grid) std::abort();
  if (request.count && static_cast<int>(imported->frames.size()) != *request.count) std::abort();
  const long long elements = static_cast<long long>(imported->frames.size()) *
                             ImageArraySize(imported->size.width, imported->size.height);
  if (elements > kMostArrayElements) std::abort();
  for (const FramePixels& frame : imported->frames) {
    if (frame.Size() != imported->size) std::abort();
    for (uint8_t attribute : frame.Attributes()) {
      if (attribute > 15) std::abort();
    }
  }
  return 0;
}
