#include "screen/Font.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sw {

// The tables are made at build time from data/fonts by MakeFontTables.
namespace font_tables {
std::span<const uint8_t, 256 * 8> Glyphs8x8();
std::span<const uint8_t, 256 * 14> Glyphs8x14();
}  // namespace font_tables

namespace {

// The graphic characters of the control codes; 0 stands for itself, as its glyph is blank.
constexpr char16_t kLowCodes[32] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 0-7:  ☺☻♥♦♣♠•
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 8-15: ◘○◙♂♀♪♫☼
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 16-23: ►◄↕‼¶§▬↨
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 24-31: ↑↓→←∟↔▲▼
};

// Codes 32-126 are ASCII; 127 is the house.
constexpr char16_t kHouse = 0x2302;

constexpr char16_t kHighCodes[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128-135: Çüéâäàåç
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 136-143: êëèïîìÄÅ
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144-151: ÉæÆôöòûù
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 152-159: ÿÖÜ¢£¥₧ƒ
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160-167: áíóúñÑªº
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 168-175: ¿⌐¬½¼¡«»
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176-183: ░▒▓│┤╡╢╖
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 184-191: ╕╣║╗╝╜╛┐
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192-199: └┴┬├─┼╞╟
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 200-207: ╚╔╩╦╠═╬╧
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208-215: ╨╤╥╙╘╒╓╫
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 216-223: ╪┘┌█▄▌▐▀
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224-231: αßΓπΣσµτ
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 232-239: ΦΘΩδ∞φε∩
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240-247: ≡±≥≤⌠⌡÷≈
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 248-255: °∙·√ⁿ²■
};

// Characters that stand for a code besides the one it maps to: the Greek letters that code page
// 437 serves with its German sharp s and micro sign, the ohm sign, and the other common forms of
// the two pointers.
constexpr std::pair<char32_t, uint8_t> kAliases[] = {
    {0x03B2, 225}, {0x03BC, 230}, {0x2126, 234}, {0x25B6, 16}, {0x25C0, 17},
};

struct ReverseEntry {
  char32_t character;
  uint8_t code;
};

const std::array<ReverseEntry, 256>& ReverseTable() {
  static const std::array<ReverseEntry, 256> table = [] {
    std::array<ReverseEntry, 256> entries{};
    for (int code = 0; code < 256; ++code) {
      entries[code] = {Cp437ToUnicode(uint8_t(code)), uint8_t(code)};
    }
    std::sort(entries.begin(), entries.end(), [](const ReverseEntry& a, const ReverseEntry& b) {
      return a.character < b.character;
    });
    return entries;
  }();
  return table;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// The next character of UTF-8 text, or nothing when the bytes are not well-formed UTF-8
// (overlong forms, surrogates and truncated sequences included).
std::optional<char32_t> NextUtf8(std::string_view text, size_t& at) {
  const auto lead = uint8_t(text[at++]);
  if (lead < 0x80) return lead;
  int extra;
  char32_t c;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07;
  } else {
    return std::nullopt;
  }
  for (int i = 0; i < extra; ++i) {
    if (at >= text.size()) return std::nullopt;
    const auto next = uint8_t(text[at++]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  return c;
}

}  // namespace

std::span<const uint8_t, 8> Glyph8x8(uint8_t code) {
  return font_tables::Glyphs8x8().subspan(code * 8u).first<8>();
}

std::span<const uint8_t, 14> Glyph8x14(uint8_t code) {
  return font_tables::Glyphs8x14().subspan(code * 14u).first<14>();
}

char32_t Cp437ToUnicode(uint8_t code) {
  if (code < 32) return kLowCodes[code];
  if (code < 127) return code;
  if (code == 127) return kHouse;
  return kHighCodes[code - 128];
}

std::optional<uint8_t> UnicodeToCp437(char32_t character) {
  // The control characters themselves are accepted as their own codes, so that text holding a
  // carriage return or a tab keeps it.
  if (character < 32 || character == 127) return uint8_t(character);
  const auto& table = ReverseTable();
  auto found = std::lower_bound(
      table.begin(), table.end(), character,
      [](const ReverseEntry& entry, char32_t wanted) { return entry.character < wanted; });
  if (found != table.end() && found->character == character) return found->code;
  for (const auto& [alias, code] : kAliases) {
    if (alias == character) return code;
  }
  return std::nullopt;
}

std::optional<std::string> Utf8ToCp437(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    auto character = NextUtf8(text, at);
    if (!character) return std::nullopt;
    auto code = UnicodeToCp437(*character);
    if (!code) return std::nullopt;
    out += char(*code);
  }
  return out;
}

std::string Cp437ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char byte : text) {
    // Code 0 shows a blank; a NUL in text for people would only get in the way.
    const auto code = uint8_t(byte);
    AppendUtf8(out, code == 0 ? U' ' : Cp437ToUnicode(code));
  }
  return out;
}

}  // namespace sw
