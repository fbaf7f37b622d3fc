#include "convert/Pictures.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "formats/EgaColors.h"

namespace sw {

namespace {

// The EGA's 350 rows fill the height of a 4:3 display, whose width takes 640 square pixels.
constexpr int kShownRows = 480;
constexpr int kScreenRows = 350;

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is not one: a lead byte,
// the continuation bytes it promises, no overlong form, no surrogate, nothing past U+10FFFF.
std::size_t Utf8SequenceAt(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned low = 0x80;
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

// A JSON reader takes only UTF-8, so each byte that is no part of a UTF-8 character becomes the
// replacement character U+FFFD.
std::string JsonString(const std::string& text) {
  std::string quoted = "\"";
  const std::string valid = ValidUtf8(text);
  for (char c : valid) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceAt(text.substr(at));
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceAt(text.substr(at));
    if (length == 0) {
      valid += "\xEF\xBF\xBD";
      ++at;
    } else {
      valid += text.substr(at, length);
      at += length;
    }
  }
  return valid;
}

namespace {

std::string Size(int width, int height) {
  return "{\"w\": " + std::to_string(width) + ", \"h\": " + std::to_string(height) + "}";
}

std::string Rectangle(int x, int y, int width, int height) {
  return "{\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
         ", \"w\": " + std::to_string(width) + ", \"h\": " + std::to_string(height) + "}";
}

}  // namespace

std::string FrameNumber(int k, int count) {
  const std::size_t digits = std::max<std::size_t>(2, std::to_string(count).size());
  std::string number = std::to_string(k);
  if (number.size() < digits) number.insert(0, digits - number.size(), '0');
  return number;
}

int ShownWidth(int width, const Presentation& presentation) {
  return width * presentation.scale;
}

int ShownHeight(int height, const Presentation& presentation) {
  const int rows = height * presentation.scale;
  if (!presentation.aspect) return rows;
  return (2 * rows * kShownRows + kScreenRows) / (2 * kScreenRows);
}

std::vector<uint32_t> PaletteColors(const Palette& palette) {
  std::vector<uint32_t> colors;
  for (int color : palette)
    colors.push_back(EgaRgb(color));
  return colors;
}

IndexedImage ShowFrame(const FramePixels& frame, FrameImageSize cell, const Palette& palette,
                       const Presentation& presentation) {
  IndexedImage image;
  image.width = ShownWidth(cell.width, presentation);
  image.height = ShownHeight(cell.height, presentation);
  image.palette = PaletteColors(palette);
  image.transparent = presentation.transparent;
  const auto blank = static_cast<uint8_t>(presentation.transparent.value_or(0));
  image.indices.assign(static_cast<std::size_t>(image.width) * image.height, blank);
  for (int y = 0; y < image.height; ++y) {
    // Each shown row takes the source row its middle lies in.
    const int row = static_cast<int>((2LL * y + 1) * cell.height / (2LL * image.height));
    if (row >= frame.Height()) continue;
    uint8_t* out = &image.indices[static_cast<std::size_t>(y) * image.width];
    // A frame larger than its cell shows only the part the cell holds.
    for (int x = 0; x < std::min(frame.Width(), cell.width); ++x)
      std::fill_n(out + x * presentation.scale, presentation.scale, frame.At(x, row));
  }
  return image;
}

Sheet MakeSheet(const std::vector<FramePixels>& frames, FrameImageSize cell, int columns,
                const Palette& palette, const Presentation& presentation) {
  Sheet sheet;
  const int count = static_cast<int>(frames.size());
  sheet.columns = std::clamp(columns, 1, std::max(count, 1));
  sheet.rows = (count + sheet.columns - 1) / sheet.columns;
  const int cellWidth = ShownWidth(cell.width, presentation);
  const int cellHeight = ShownHeight(cell.height, presentation);
  IndexedImage& image = sheet.image;
  image.width = sheet.columns * cellWidth;
  image.height = std::max(sheet.rows, 1) * cellHeight;
  image.palette = PaletteColors(palette);
  image.transparent = presentation.transparent;
  image.indices.assign(static_cast<std::size_t>(image.width) * image.height,
                       static_cast<uint8_t>(presentation.transparent.value_or(0)));
  for (int k = 0; k < count; ++k) {
    const SheetCell place{k % sheet.columns * cellWidth, k / sheet.columns * cellHeight, cellWidth,
                          cellHeight};
    const IndexedImage shown =
        ShowFrame(frames[static_cast<std::size_t>(k)], cell, palette, presentation);
    for (int y = 0; y < cellHeight; ++y) {
      std::copy_n(&shown.indices[static_cast<std::size_t>(y) * cellWidth], cellWidth,
                  &image.indices[static_cast<std::size_t>(place.y + y) * image.width + place.x]);
    }
    sheet.cells.push_back(place);
  }
  return sheet;
}

std::string SheetIndex(const Sheet& sheet, const std::string& imageName,
                       const std::string& frameName, const Presentation& presentation) {
  std::string json = "{\n  \"frames\": [";
  const int count = static_cast<int>(sheet.cells.size());
  for (std::size_t k = 0; k < sheet.cells.size(); ++k) {
    const SheetCell& cell = sheet.cells[k];
    json += k == 0 ? "\n" : ",\n";
    json += "    {\"filename\": " +
            JsonString(frameName + "-" + FrameNumber(static_cast<int>(k) + 1, count)) +
            ", \"frame\": " + Rectangle(cell.x, cell.y, cell.width, cell.height) +
            ", \"rotated\": false, \"trimmed\": false, \"spriteSourceSize\": " +
            Rectangle(0, 0, cell.width, cell.height) +
            ", \"sourceSize\": " + Size(cell.width, cell.height) + "}";
  }
  json +=
      "\n  ],\n  \"meta\": {\"app\": \"spritewerk-convert\", \"image\": " + JsonString(imageName) +
      ", \"size\": " + Size(sheet.image.width, sheet.image.height) +
      ", \"scale\": \"1\", \"columns\": " + std::to_string(sheet.columns) +
      ", \"rows\": " + std::to_string(sheet.rows) +
      ", \"pixelScale\": " + std::to_string(presentation.scale) +
      ", \"aspect\": " + (presentation.aspect ? "true" : "false") + "}\n}\n";
  return json;
}

}  // namespace sw
