// Build-time tool: turns the two readable glyph files into the C++ tables the program is linked
// with, so that people edit pictures of the glyphs and never a wall of hex numbers.
//
//   MakeFontTables cp437-8x8.txt cp437-8x14.txt FontTables.cpp
//
// A glyph file holds any lines of description, then one block per code 0-255: a line
// "code N ..." (the rest of the line is for people) and exactly as many rows as the glyph is
// high, each 8 characters of '#' (lit) and '.' (unlit). Blank lines separate the blocks. Any other
// shape stops the build with the file and line at fault, so a damaged glyph is never shipped.
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct GlyphSet {
  int height = 0;
  std::vector<uint8_t> rows;  // 256 x height, code by code
};

std::optional<GlyphSet> ReadGlyphs(const char* path, int height) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", path);
    return std::nullopt;
  }
  GlyphSet set{height, std::vector<uint8_t>(256 * height)};
  std::array<bool, 256> seen{};
  std::string line;
  int lineNumber = 0;
  int code = -1;  // the block being read, -1 before the first
  int rowsRead = 0;
  auto fail = [&](const std::string& why) {
    std::fprintf(stderr, "%s:%d: %s\n", path, lineNumber, why.c_str());
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("code ", 0) == 0) {
      if (code >= 0 && rowsRead != height) return fail("the previous glyph is short of rows");
      std::istringstream header(line.substr(5));
      if (!(header >> code) || code < 0 || code > 255) return fail("a code must be 0-255");
      if (seen[code]) return fail("code " + std::to_string(code) + " appears twice");
      seen[code] = true;
      rowsRead = 0;
      continue;
    }
    if (code < 0) continue;  // description before the first glyph
    if (line.empty()) {
      if (rowsRead != height) return fail("the glyph is short of rows");
      continue;
    }
    if (rowsRead == height) return fail("the glyph has too many rows");
    if (line.size() != 8) return fail("a row must be 8 characters");
    uint8_t bits = 0;
    for (int x = 0; x < 8; ++x) {
      if (line[x] == '#') {
        bits |= uint8_t(0x80 >> x);
      } else if (line[x] != '.') {
        return fail("a row holds only '#' and '.'");
      }
    }
    set.rows[code * height + rowsRead++] = bits;
  }
  if (code >= 0 && rowsRead != height) return fail("the last glyph is short of rows");
  for (int c = 0; c < 256; ++c) {
    if (!seen[c]) return fail("code " + std::to_string(c) + " is missing");
  }
  return set;
}

void WriteTable(std::ostream& out, const GlyphSet& set, const char* name) {
  out << "std::span<const uint8_t, " << 256 * set.height << "> " << name << "() {\n";
  out << "  static const uint8_t table[" << 256 * set.height << "] = {\n";
  for (int code = 0; code < 256; ++code) {
    out << "      ";
    for (int row = 0; row < set.height; ++row) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X,", set.rows[code * set.height + row]);
      out << hex;
    }
    out << "  // " << code << "\n";
  }
  out << "  };\n  return std::span<const uint8_t, " << 256 * set.height << ">(table);\n}\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: MakeFontTables GLYPHS-8x8 GLYPHS-8x14 OUTPUT.cpp\n");
    return 2;
  }
  auto small = ReadGlyphs(argv[1], 8);
  auto tall = ReadGlyphs(argv[2], 14);
  if (!small || !tall) return 1;
  std::ostringstream out;
  out << "// Generated at build time by MakeFontTables from data/fonts; edit those files instead.\n"
      << "#include <cstdint>\n#include <span>\n\nnamespace sw::font_tables {\n\n";
  WriteTable(out, *small, "Glyphs8x8");
  WriteTable(out, *tall, "Glyphs8x14");
  out << "}  // namespace sw::font_tables\n";
  std::ofstream file(argv[3], std::ios::binary);
  file << out.str();
  if (!file.flush()) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[3]);
    return 1;
  }
  return 0;
}
