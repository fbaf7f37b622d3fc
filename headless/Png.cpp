/*
 * Turns the screen's attributes into 0xRRGGBB pixels and carries such pictures to and from PNG
 * files. Writing and reading both pass through a packed buffer of three bytes per pixel, red
 * first. No state is kept between calls.
 */
#include "headless/Png.h"

#include <png.h>

namespace sw {

RgbImage ScreenAsSeen(const Screen& screen) {
  // The palette is looked up once per attribute here, not once per pixel.
  std::array<uint32_t, 16> colours{};
  for (int a = 0; a < 16; ++a)
    colours[static_cast<std::size_t>(a)] = Screen::EgaRgb(screen.PaletteEntry(a));
  RgbImage image{kScreenWidth, kScreenHeight, {}};
  image.pixels.reserve(screen.Pixels().size());
  for (uint8_t attribute : screen.Pixels())
    image.pixels.push_back(colours[attribute & 15]);
  return image;
}

// The simplified libpng interface reports errors by its results, so no long jump crosses our
// frames.
bool WritePng(const std::filesystem::path& file, const RgbImage& image) {
  // libpng is given no buffer length, so a pixel count that disagrees with the size would make it
  // read past the end.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
    return false;
  std::vector<uint8_t> bytes;
  bytes.reserve(image.pixels.size() * 3);
  for (uint32_t rgb : image.pixels) {
    // 0x55AAFF becomes the bytes 55, AA, FF.
    bytes.push_back(static_cast<uint8_t>(rgb >> 16));
    bytes.push_back(static_cast<uint8_t>(rgb >> 8));
    bytes.push_back(static_cast<uint8_t>(rgb));
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  const bool written =
      png_image_write_to_file(&png, file.c_str(), 0, bytes.data(), 0, nullptr) != 0;
  png_image_free(&png);
  return written;
}

std::optional<RgbImage> ReadPng(const std::filesystem::path& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.c_str())) return std::nullopt;
  // Opening the file filled in its own format; replacing it before PNG_IMAGE_SIZE makes the buffer
  // three bytes per pixel.
  png.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) {
    png_image_free(&png);
    return std::nullopt;
  }
  RgbImage image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
  image.pixels.reserve(bytes.size() / 3);
  for (std::size_t at = 0; at + 2 < bytes.size(); at += 3)
    image.pixels.push_back(
        static_cast<uint32_t>(bytes[at] << 16 | bytes[at + 1] << 8 | bytes[at + 2]));
  return image;
}

}  // namespace sw
