/*
 * Turns a description of a picture into the bytes of a PNG file, held in memory. WritePngOfKind
 * packs the samples into rows, hands them to libpng with the palette and transparency, and
 * collects the output in a vector; it can also cut the file short inside its pixel data. Kind
 * fills in a description without samples, and PngOfEveryKind adds those from a small formula for
 * each picture before encoding it. Samples run by row, then pixel, then channel, an order that the
 * code filling them and the code packing them must share.
 */
#include "tests/support/PngKinds.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace sw::test {

namespace {

// Grey and palette pictures fall to the default: one sample a pixel, a level or a palette index.
int Channels(int colourType) {
  switch (colourType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    case PNG_COLOR_TYPE_RGB:
      return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA:
      return 4;
    default:
      return 1;
  }
}

// libpng calls this many times for one file, so each piece is added at the end of the vector that
// was given to png_set_write_fn.
void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + length);
}

// There is nothing to flush in memory, but without a function here libpng would use its own, which
// treats the vector as a FILE.
void Flush(png_structp) {}

std::size_t PackedRowBytes(const PngSpec& spec) {
  // Adding 7 rounds up to whole bytes: three pixels of 2 bits are 6 bits, and (6 + 7) / 8 gives 1.
  return (static_cast<std::size_t>(spec.width) * Channels(spec.colourType) * spec.bitDepth + 7) / 8;
}

// One row of samples packed as the file holds them: small depths several to a byte from the
// high bits down, 16 bits big-endian.
std::vector<uint8_t> PackRow(const PngSpec& spec, int y) {
  const int channels = Channels(spec.colourType);
  const std::size_t perRow = static_cast<std::size_t>(spec.width) * channels;
  std::vector<uint8_t> row(PackedRowBytes(spec));
  for (std::size_t i = 0; i < perRow; ++i) {
    // There is no bounds check, so the samples must cover width * height * channels values.
    const uint16_t sample = spec.samples[y * perRow + i];
    if (spec.bitDepth == 16) {
      row[2 * i] = static_cast<uint8_t>(sample >> 8);
      row[2 * i + 1] = static_cast<uint8_t>(sample);
    } else if (spec.bitDepth == 8) {
      row[i] = static_cast<uint8_t>(sample);
    } else {
      const std::size_t bit = i * spec.bitDepth;
      const int shift = 8 - spec.bitDepth - static_cast<int>(bit % 8);
      // At 2 bits, sample 5 starts at bit 10: byte 1, shifted by 8 - 2 - 2 = 4, so the value 3
      // becomes 0x30. The mask keeps a value too large for the depth from spilling into its
      // neighbours, and the row starts as zeros, so OR is enough.
      row[bit / 8] |= static_cast<uint8_t>((sample & ((1 << spec.bitDepth) - 1)) << shift);
    }
  }
  return row;
}

}  // namespace

std::vector<uint8_t> WritePngOfKind(const PngSpec& spec) {
  std::vector<uint8_t> bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<std::vector<uint8_t>> rows;
  // A picture to be cut has no samples, so rows of zeros take their place and libpng can still
  // write a whole file first.
  for (int y = 0; y < spec.height; ++y)
    rows.push_back(spec.cutPixels ? std::vector<uint8_t>(PackedRowBytes(spec)) : PackRow(spec, y));
  // These point into the rows, which must not be changed or moved until the image is written.
  std::vector<png_bytep> rowPointers;
  for (auto& row : rows)
    rowPointers.push_back(row.data());
  // libpng's default error handling jumps back to this point, so an error in the calls below ends
  // the test program with a message.
  if (setjmp(png_jmpbuf(png))) {
    std::fprintf(stderr, "libpng could not write the test picture\n");
    std::abort();
  }
  png_set_write_fn(png, &bytes, Append, Flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(spec.width),
               static_cast<png_uint_32>(spec.height), spec.bitDepth, spec.colourType,
               spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  for (uint32_t rgb : spec.palette) {
    palette.push_back({static_cast<png_byte>(rgb >> 16), static_cast<png_byte>(rgb >> 8),
                       static_cast<png_byte>(rgb)});
  }
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  std::vector<uint8_t> alpha = spec.paletteAlpha;
  // The list may be shorter than the palette, since PNG takes the remaining entries as opaque. It
  // must be set before png_write_info, which writes it out.
  if (!alpha.empty())
    png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
  if (spec.clearKey) {
    png_color_16 key{};
    const auto& k = *spec.clearKey;
    // One value means a grey picture; otherwise three are read, so an RGB key needs all of them.
    if (k.size() == 1) {
      key.gray = k[0];
    } else {
      key.red = k[0];
      key.green = k[1];
      key.blue = k[2];
    }
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  png_write_info(png, info);
  png_write_image(png, rowPointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  if (spec.cutPixels) {
    // The file ends a few bytes into its first chunk of pixel data.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The 4 passes over the chunk's name and the 8 is how much of its data is kept. The rest of
    // the data, its checksum and the closing chunk are lost.
    bytes.resize(text.find("IDAT") + 4 + 8);
  }
  return bytes;
}

PngSpec Kind(int width, int height, int colourType, int bitDepth, bool interlaced,
             std::vector<uint32_t> palette, std::vector<uint8_t> paletteAlpha,
             std::optional<std::vector<uint16_t>> clearKey) {
  PngSpec spec;
  spec.width = width;
  spec.height = height;
  spec.colourType = colourType;
  spec.bitDepth = bitDepth;
  spec.interlaced = interlaced;
  spec.palette = std::move(palette);
  spec.paletteAlpha = std::move(paletteAlpha);
  spec.clearKey = std::move(clearKey);
  return spec;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> PngOfEveryKind() {
  std::vector<std::pair<std::string, std::vector<uint8_t>>> kinds;
  // The description is taken by value because its samples are filled in here.
  const auto add = [&](const std::string& name, PngSpec spec, auto sample) {
    const int channels = Channels(spec.colourType);
    for (int y = 0; y < spec.height; ++y) {
      for (int x = 0; x < spec.width; ++x) {
        for (int c = 0; c < channels; ++c)
          spec.samples.push_back(static_cast<uint16_t>(sample(x, y, c)));
      }
    }
    kinds.emplace_back(name, WritePngOfKind(spec));
  };
  const std::vector<uint32_t> ega4{0x000000, 0x0000AA, 0x00AA00, 0xFFFFFF};
  std::vector<uint32_t> ega16;
  // Bits 4, 2 and 1 give red, green and blue at 0xAA, and bit 8 adds 0x55 to all three: 9 is
  // 0x0000AA | 0x555555 = 0x5555FF.
  for (int i = 0; i < 16; ++i)
    ega16.push_back(static_cast<uint32_t>((i & 4 ? 0xAA0000 : 0) | (i & 2 ? 0xAA00 : 0) |
                                          (i & 1 ? 0xAA : 0) | (i & 8 ? 0x555555 : 0)));
  std::vector<uint32_t> grey256;
  for (int i = 0; i < 256; ++i)
    grey256.push_back(static_cast<uint32_t>(i * 0x010101));
  add("palette1.png", Kind(16, 8, PNG_COLOR_TYPE_PALETTE, 1, false, {0x000000, 0xFFFFFF}),
      [](int x, int y, int) { return (x + y) % 2; });
  add("palette2.png", Kind(8, 8, PNG_COLOR_TYPE_PALETTE, 2, false, ega4),
      [](int x, int y, int) { return (x + 2 * y) % 4; });
  add("palette4.png", Kind(16, 16, PNG_COLOR_TYPE_PALETTE, 4, false, ega16),
      [](int x, int y, int) { return (x + y) % 16; });
  add("palette8.png", Kind(12, 8, PNG_COLOR_TYPE_PALETTE, 8, false, grey256),
      [](int x, int y, int) { return (x * 40 + y) % 256; });
  // Indexes run from 0 to 4 but only three alphas are given, so entries 3 and 4 test the opaque
  // default.
  add("palette-trns.png", Kind(8, 8, PNG_COLOR_TYPE_PALETTE, 4, false, ega16, {0, 255, 128}),
      [](int x, int y, int) { return (x * y) % 5; });
  add("grey1.png", Kind(8, 4, PNG_COLOR_TYPE_GRAY, 1), [](int x, int, int) { return x % 2; });
  add("grey8.png", Kind(8, 8, PNG_COLOR_TYPE_GRAY, 8),
      [](int x, int, int) { return x * 85 % 256; });
  add("grey-trns.png", Kind(8, 4, PNG_COLOR_TYPE_GRAY, 8, false, {}, {}, std::vector<uint16_t>{0}),
      [](int x, int, int) { return x % 2 ? 255 : 0; });
  add("grey-alpha.png", Kind(6, 6, PNG_COLOR_TYPE_GRAY_ALPHA, 8),
      [](int x, int, int c) { return c == 0 ? 170 : (x % 2 ? 255 : 0); });
  add("rgb.png", Kind(16, 16, PNG_COLOR_TYPE_RGB, 8), [](int x, int y, int c) {
    return c == 0 ? (x % 2) * 170 : c == 1 ? (y % 2) * 170 : 85;
  });
  // Columns 0, 3 and 6 are black and match the key. The others are (0, 85, 170), which share its
  // red but must stay visible.
  add("rgb-trns.png",
      Kind(8, 8, PNG_COLOR_TYPE_RGB, 8, false, {}, {}, std::vector<uint16_t>{0, 0, 0}),
      [](int x, int, int c) { return x % 3 == 0 ? 0 : c * 85; });
  add("rgba.png", Kind(8, 8, PNG_COLOR_TYPE_RGB_ALPHA, 8),
      [](int x, int y, int c) { return c == 3 ? ((x + y) % 3 ? 255 : 0) : c * 85; });
  add("rgb16.png", Kind(8, 8, PNG_COLOR_TYPE_RGB, 16),
      [](int x, int, int c) { return c == 1 ? 0xAAAA : (x % 2) * 0xFFFF; });
  // Within a channel the columns differ only in the low byte, such as 0x5555 and 0x5558 in green.
  add("rgba16.png", Kind(4, 4, PNG_COLOR_TYPE_RGB_ALPHA, 16),
      [](int x, int, int c) { return c == 3 ? 0xFFFF : c * 0x5555 + x; });
  add("grey16.png", Kind(8, 2, PNG_COLOR_TYPE_GRAY, 16),
      [](int x, int, int) { return x * 0x2000; });
  add("interlaced-palette.png", Kind(16, 16, PNG_COLOR_TYPE_PALETTE, 4, true, ega16),
      [](int x, int y, int) { return (x ^ y) % 16; });
  add("interlaced-rgb.png", Kind(12, 12, PNG_COLOR_TYPE_RGB, 8, true),
      [](int x, int y, int c) { return ((x + y + c) % 3) * 85; });
  // Blocks of 8 by 8 pixels, six across and two down, each in a single color with an index from 0
  // to 6.
  add("sheet.png", Kind(48, 16, PNG_COLOR_TYPE_PALETTE, 4, false, ega16),
      [](int x, int y, int) { return (x / 8 + y / 8) % 16; });
  return kinds;
}

}  // namespace sw::test
