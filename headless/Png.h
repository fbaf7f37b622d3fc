#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "screen/Screen.h"

namespace sw {

// An RGB picture: 0xRRGGBB per pixel, row by row.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// The screen as it is seen: every attribute shown in the EGA colour its palette entry names.
RgbImage ScreenAsSeen(const Screen& screen);

// Writes or reads an 8-bit RGB PNG file; false or nothing when the file cannot be written or is
// not a PNG.
bool WritePng(const std::filesystem::path& file, const RgbImage& image);
std::optional<RgbImage> ReadPng(const std::filesystem::path& file);

}  // namespace sw
