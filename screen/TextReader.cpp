/*
 * Recognises text by comparing the lit pixels of a character cell with the font's glyphs. A cell
 * is first reduced to one bit mask per pixel row, which is then compared with a glyph directly or
 * with its bits flipped for inverse video. Checking for a known code needs one or two comparisons,
 * while reading an unknown cell searches the codes in a fixed order of preference.
 */
#include "screen/TextReader.h"

#include <array>
#include <span>

#include "screen/Font.h"

namespace sw {

namespace {

// The pixel rows of one cell as bit masks, bit 7 the leftmost pixel, set where a pixel is lit.
struct CellRows {
  std::array<uint8_t, 14> rows{};
  int height = 0;
};

// Gives nothing for a cell outside the text grid. Colour is lost here, since any attribute but 0
// counts as lit: a row lit only at its two ends becomes 0x81.
std::optional<CellRows> ReadRows(const Screen& screen, int row, int col) {
  const int height = screen.CellHeight();
  if (row < 1 || row > screen.TextRows() || col < 1 || col > 80) return std::nullopt;
  CellRows cell;
  cell.height = height;
  const int x0 = 8 * (col - 1);
  const int y0 = height * (row - 1);
  for (int y = 0; y < height; ++y) {
    uint8_t mask = 0;
    for (int x = 0; x < 8; ++x)
      if (screen.Attribute(x0 + x, y0 + y) != 0) mask |= static_cast<uint8_t>(0x80 >> x);
    cell.rows[static_cast<std::size_t>(y)] = mask;
  }
  return cell;
}

std::span<const uint8_t> GlyphRows(int height, uint8_t code) {
  if (height == 14) return Glyph8x14(code);
  return Glyph8x8(code);
}

bool Matches(const CellRows& cell, uint8_t code, bool inverse) {
  const std::span<const uint8_t> glyph = GlyphRows(cell.height, code);
  // Flipping the cell's bits turns its unlit pixels into the lit ones, so the same glyph table
  // serves both readings.
  const uint8_t flip = inverse ? 0xFF : 0x00;
  for (int y = 0; y < cell.height; ++y)
    if ((cell.rows[static_cast<std::size_t>(y)] ^ flip) != glyph[static_cast<std::size_t>(y)])
      return false;
  return true;
}

// Several codes share a glyph (0, 32 and 255 are all blank), so a reading looks at the printable
// characters first, then the graphic upper half, then the controls' pictures.
std::optional<uint8_t> Match(const CellRows& cell, bool inverse) {
  // Built on the first call and kept. It holds each of the 256 codes once, so a search fails only
  // when no glyph fits.
  static const std::array<uint8_t, 256> order = [] {
    std::array<uint8_t, 256> codes{};
    std::size_t at = 0;
    for (int c = 32; c <= 126; ++c)
      codes[at++] = static_cast<uint8_t>(c);
    for (int c = 128; c <= 255; ++c)
      codes[at++] = static_cast<uint8_t>(c);
    codes[at++] = 127;
    for (int c = 1; c <= 31; ++c)
      codes[at++] = static_cast<uint8_t>(c);
    codes[at++] = 0;
    return codes;
  }();
  for (uint8_t code : order)
    if (Matches(cell, code, inverse)) return code;
  return std::nullopt;
}

void AppendCode(std::string& out, std::optional<uint8_t> code) {
  if (code) {
    out += Cp437ToUtf8(std::string(1, static_cast<char>(*code)));
  } else {
    out += "\xEF\xBF\xBD";  // U+FFFD, the replacement character, in UTF-8
  }
}

std::string Read(const Screen& screen, int row, int col, int count, bool inverseOnly) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    // Cells past column 80 do not wrap to the next row; they read as nothing and add the
    // replacement character.
    const auto cell = ReadRows(screen, row, col + i);
    std::optional<uint8_t> code;
    if (cell && !inverseOnly) code = Match(*cell, false);
    // Reached when the plain reading was skipped or found nothing, so a plain match wins over an
    // inverse one.
    if (cell && !code) code = Match(*cell, true);
    AppendCode(text, code);
  }
  return text;
}

}  // namespace

bool CellShows(const Screen& screen, int row, int col, uint8_t code) {
  const auto cell = ReadRows(screen, row, col);
  // The glyph is compared for the given code alone, so a blank cell shows 0 as well as 32, though
  // ReadCell would report 32.
  return cell && (Matches(*cell, code, false) || Matches(*cell, code, true));
}

std::optional<uint8_t> ReadCell(const Screen& screen, int row, int col) {
  const auto cell = ReadRows(screen, row, col);
  if (!cell) return std::nullopt;
  if (auto code = Match(*cell, false)) return code;
  return Match(*cell, true);
}

std::string ReadCells(const Screen& screen, int row, int col, int count) {
  return Read(screen, row, col, count, false);
}

std::string ReadCellsInverse(const Screen& screen, int row, int col, int count) {
  return Read(screen, row, col, count, true);
}

bool CellsShow(const Screen& screen, int row, int col, std::string_view text) {
  bool ascii = true;
  for (char c : text)
    ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  // Plain ASCII is used as it is; other text is converted so that one byte stands for one cell,
  // and text that cannot be converted counts as not shown.
  const std::optional<std::string> codes = ascii ? std::string(text) : Utf8ToCp437(text);
  if (!codes) return false;
  for (std::size_t i = 0; i < codes->size(); ++i)
    if (!CellShows(screen, row, col + static_cast<int>(i), static_cast<uint8_t>((*codes)[i])))
      return false;
  return true;
}

}  // namespace sw
