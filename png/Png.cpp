/*
 * Turns pictures into PNG bytes and back through libpng's simplified interface, all in memory; the
 * file functions at the end add only the reading or writing of a file. Encoding checks the
 * picture, lays its colours out as bytes and hands them to one shared writer. Decoding walks the
 * chunk lengths, lets libpng read the header, tests the picture's size before making room for
 * pixels, and then reads them. A png_image holds libpng's state from the beginning of a read to
 * its finish, so leaving between the two needs png_image_free.
 */
#include "png/Png.h"

#include <png.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace sw {

namespace {

// libpng leaves its reason in `message`; the caller's words serve when it left none.
std::string Why(const png_image& png, const char* otherwise) {
  return png.message[0] != '\0' ? std::string(png.message) : std::string(otherwise);
}

// Tested before the sides are multiplied, as a negative one would turn into a huge std::size_t.
bool IsPictureSize(int width, int height) {
  return width > 0 && height > 0;
}

// One pass of the encoder into room for the largest file the picture could make.
Result<std::vector<uint8_t>, std::string> WriteToMemory(png_image& png, const void* buffer,
                                                        const void* colormap) {
  std::vector<uint8_t> bytes(PNG_IMAGE_PNG_SIZE_MAX(png));
  // Goes in as the room available and comes back as the number of bytes written, to which the
  // vector is cut at the end.
  png_alloc_size_t size = bytes.size();
  // The first 0 asks for no conversion to 8 bits, the second tells libpng that the rows follow
  // each other without padding.
  const bool written =
      png_image_write_to_memory(&png, bytes.data(), &size, 0, buffer, 0, colormap) != 0;
  std::string why = Why(png, "libpng could not encode the picture");
  png_image_free(&png);
  if (!written) return why;
  bytes.resize(size);
  return bytes;
}

// The bytes 00 00 01 02 give 258. The caller must make sure that four bytes are there from `at`.
// Each cast comes before its shift, so that a high first byte is not shifted into the sign of an
// int.
uint32_t BigEndian(std::span<const uint8_t> bytes, std::size_t at) {
  return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
         static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

// libpng makes room for a chunk as long as its length field says before it reads the chunk, so a
// file of a hundred bytes whose text chunk claims 2 GB takes 2 GB of memory. Such a chunk is no
// part of a file that holds fewer bytes, and the file is refused before libpng sees it. Pixel data
// (IDAT) is read as it comes, so one that runs past the end is left to libpng to find short; it
// ends the walk, as does IEND.
std::optional<std::string> ChunkPastTheEnd(std::span<const uint8_t> bytes) {
  constexpr std::size_t kSignature = 8;
  constexpr std::size_t kChunkFrame = 12;  // length, type and checksum
  // Eight bytes must be left for the length and the type. A shorter rest ends the walk without a
  // complaint and is left to libpng.
  for (std::size_t at = kSignature; at + 8 <= bytes.size();) {
    const uint32_t length = BigEndian(bytes, at);
    const std::string type(bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4,
                           bytes.begin() + static_cast<std::ptrdiff_t>(at) + 8);
    // The first test guards the subtraction in the second, which would wrap around if fewer than
    // 12 bytes were left. In a 100-byte file a chunk at 33 may claim up to 100 - 33 - 12 = 55
    // bytes.
    const bool fits = bytes.size() - at >= kChunkFrame && length <= bytes.size() - at - kChunkFrame;
    // An IDAT that fits is stepped over like other chunks, so those behind it are checked too.
    if (type == "IEND" || (type == "IDAT" && !fits)) break;
    if (!fits) {
      std::string shown;
      // The type comes from the file and may hold any byte; only letters go into the message.
      for (char c : type)
        shown += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? c : '?';
      return "a " + shown + " chunk claims " + std::to_string(length) + " bytes, more than the " +
             std::to_string(bytes.size()) + "-byte file holds";
    }
    // As the chunk fits, `at` cannot pass the end of the bytes.
    at += kChunkFrame + length;
  }
  return std::nullopt;
}

}  // namespace

Result<std::vector<uint8_t>, std::string> EncodePng(const RgbImage& image) {
  if (!IsPictureSize(image.width, image.height) ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
    return std::string("the picture has no pixels or not as many as its size says");
  }
  std::vector<uint8_t> bytes;
  bytes.reserve(image.pixels.size() * 3);
  for (uint32_t rgb : image.pixels) {
    // 0xFF8000 becomes FF 80 00; the top byte of the value is dropped.
    bytes.push_back(static_cast<uint8_t>(rgb >> 16));
    bytes.push_back(static_cast<uint8_t>(rgb >> 8));
    bytes.push_back(static_cast<uint8_t>(rgb));
  }
  // libpng wants the structure zeroed and its version set before the first call.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  return WriteToMemory(png, bytes.data(), nullptr);
}

Result<std::vector<uint8_t>, std::string> EncodePng(const IndexedImage& image) {
  if (!IsPictureSize(image.width, image.height) ||
      image.indices.size() != static_cast<std::size_t>(image.width) * image.height) {
    return std::string("the picture has no pixels or not as many as its size says");
  }
  // An index is one byte, so entries past 256 could not be named.
  if (image.palette.empty() || image.palette.size() > 256) {
    return std::string("a palette holds 1 to 256 colours");
  }
  for (uint8_t index : image.indices) {
    if (index >= image.palette.size()) return std::string("a pixel names no palette entry");
  }
  std::vector<uint8_t> colormap;
  colormap.reserve(image.palette.size() * 4);
  for (std::size_t entry = 0; entry < image.palette.size(); ++entry) {
    const uint32_t rgb = image.palette[entry];
    colormap.push_back(static_cast<uint8_t>(rgb >> 16));
    colormap.push_back(static_cast<uint8_t>(rgb >> 8));
    colormap.push_back(static_cast<uint8_t>(rgb));
    // Only the entry that `transparent` names gets alpha 0; a value that matches no entry leaves
    // the whole palette opaque.
    colormap.push_back(image.transparent == static_cast<int>(entry) ? 0 : 255);
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA_COLORMAP;
  png.colormap_entries = static_cast<png_uint_32>(image.palette.size());
  return WriteToMemory(png, image.indices.data(), colormap.data());
}

// Stops after the header, so no room for pixels is made and no limit on their number is needed.
Result<PngHeader, std::string> ReadPngHeader(std::span<const uint8_t> bytes) {
  if (auto damage = ChunkPastTheEnd(bytes)) return *damage;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    return Why(png, "not a PNG file");
  }
  const PngHeader header{static_cast<int>(png.width), static_cast<int>(png.height),
                         (png.format & PNG_FORMAT_FLAG_COLORMAP) != 0};
  // The read is never finished, so libpng's state has to be freed here.
  png_image_free(&png);
  return header;
}

Result<DecodedPng, std::string> DecodePng(std::span<const uint8_t> bytes, long long mostPixels) {
  if (auto damage = ChunkPastTheEnd(bytes)) return *damage;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    return Why(png, "not a PNG file");
  }
  DecodedPng decoded;
  decoded.width = static_cast<int>(png.width);
  decoded.height = static_cast<int>(png.height);
  // Multiplied as long long, since 65536 x 65536 would wrap to 0 in 32 bits and pass the test. It
  // comes before the vectors are sized from these numbers.
  if (static_cast<long long>(png.width) * png.height > mostPixels) {
    png_image_free(&png);
    return "a picture of " + std::to_string(png.width) + " x " + std::to_string(png.height) +
           " pixels is too large";
  }
  const std::size_t pixels = static_cast<std::size_t>(png.width) * png.height;
  // Has to be read before `format` is overwritten with the layout wanted from libpng.
  decoded.indexed = (png.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
  if (decoded.indexed) {
    // For a palette file libpng gives the file's own palette, in its order, as the colour map.
    png.format = PNG_FORMAT_RGBA_COLORMAP;
    decoded.indices.resize(pixels);
    // The size macro depends on `format`, so it is used only after that is set; each entry takes
    // four bytes.
    std::vector<uint8_t> colormap(PNG_IMAGE_COLORMAP_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, decoded.indices.data(), 0, colormap.data())) {
      std::string why = Why(png, "the PNG file is damaged");
      png_image_free(&png);
      return why;
    }
    for (std::size_t at = 0;
         at + 3 < colormap.size() && decoded.palette.size() < png.colormap_entries; at += 4) {
      // libpng gives red, green, blue, alpha; 10 20 30 FF becomes 0xFF102030.
      decoded.palette.push_back(static_cast<uint32_t>(colormap[at + 3]) << 24 |
                                static_cast<uint32_t>(colormap[at]) << 16 |
                                static_cast<uint32_t>(colormap[at + 1]) << 8 | colormap[at + 2]);
    }
    // libpng passes such indices through as they are; they have no colour to show.
    for (std::size_t at = 0; at < pixels; ++at) {
      // Has to come before the indices are used to look up colours. In a picture 8 wide, `at` 19
      // is reported as pixel (3, 2). The finished read has already released libpng's state, so
      // nothing is freed here.
      if (decoded.indices[at] >= decoded.palette.size()) {
        return "pixel (" + std::to_string(at % png.width) + ", " + std::to_string(at / png.width) +
               ") names palette entry " + std::to_string(decoded.indices[at]) +
               " of a palette of " + std::to_string(decoded.palette.size()) + " entries";
      }
    }
    decoded.argb.reserve(pixels);
    for (uint8_t index : decoded.indices)
      decoded.argb.push_back(decoded.palette[index]);
    return decoded;
  }
  // libpng converts grey, true-colour and 16-bit files to this one layout, so a single loop serves
  // them all.
  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) {
    std::string why = Why(png, "the PNG file is damaged");
    png_image_free(&png);
    return why;
  }
  decoded.argb.reserve(pixels);
  for (std::size_t at = 0; at + 3 < rgba.size(); at += 4) {
    decoded.argb.push_back(static_cast<uint32_t>(rgba[at + 3]) << 24 |
                           static_cast<uint32_t>(rgba[at]) << 16 |
                           static_cast<uint32_t>(rgba[at + 1]) << 8 | rgba[at + 2]);
  }
  return decoded;
}

bool WritePng(const std::filesystem::path& file, const RgbImage& image) {
  const auto bytes = EncodePng(image);
  // Encoding comes before the file is opened, so a refused picture leaves an existing file as it
  // was.
  if (!bytes) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes->data()),
            static_cast<std::streamsize>(bytes->size()));
  // Flushing brings out errors still hidden in the buffer, such as a full disk. A file that could
  // not be opened also ends here as false.
  return static_cast<bool>(out.flush());
}

std::optional<RgbImage> ReadPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // The extra parentheses keep this from being read as a function declaration.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  const auto decoded = DecodePng(bytes);
  if (!decoded) return std::nullopt;
  RgbImage image{decoded->width, decoded->height, {}};
  // Alpha is masked off below, so a transparent pixel comes out as its plain colour.
  image.pixels.reserve(decoded->argb.size());
  for (uint32_t argb : decoded->argb)
    image.pixels.push_back(argb & 0xFFFFFF);
  return image;
}

}  // namespace sw
