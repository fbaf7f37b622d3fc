#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formats/Result.h"

namespace sw {

// PNG files through libpng's simplified interface, which reports errors by its results, so no
// long jump crosses our frames.

// An RGB picture: 0xRRGGBB per pixel, row by row.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// A picture of palette indices: each pixel the number of an entry of `palette` (0xRRGGBB), row by
// row. A `transparent` entry is stored fully transparent.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> indices;
  std::vector<uint32_t> palette;  // 1 to 256 entries
  std::optional<int> transparent;
};

// What a PNG file shows. Every pixel as 0xAARRGGBB; for a file whose pixels are palette indices,
// also the indices and the file's palette (0xAARRGGBB, in the file's order).
struct DecodedPng {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;
  bool indexed = false;
  std::vector<uint8_t> indices;
  std::vector<uint32_t> palette;
};

// An 8-bit RGB PNG file, or libpng's reason for not making one.
Result<std::vector<uint8_t>, std::string> EncodePng(const RgbImage& image);
// A palette PNG file with as few bits per pixel as the palette's size allows (1, 2, 4 or 8).
Result<std::vector<uint8_t>, std::string> EncodePng(const IndexedImage& image);
// What a PNG file's header says, read without decoding a pixel.
struct PngHeader {
  int width = 0;
  int height = 0;
  bool indexed = false;
};
Result<PngHeader, std::string> ReadPngHeader(std::span<const uint8_t> bytes);

// Refused with a reason when the bytes are not a PNG file libpng reads, when the picture has
// more than `mostPixels` pixels (checked from the header, before anything is allocated for the
// pixels, so a hostile file cannot claim all memory), or when a pixel of a palette file names an
// entry the palette does not have.
Result<DecodedPng, std::string> DecodePng(std::span<const uint8_t> bytes,
                                          long long mostPixels = 1LL << 26);

// Writes or reads an 8-bit RGB PNG file; false or nothing when the file cannot be written or is
// not a PNG. Writing replaces a file of that name.
bool WritePng(const std::filesystem::path& file, const RgbImage& image);
std::optional<RgbImage> ReadPng(const std::filesystem::path& file);

}  // namespace sw
