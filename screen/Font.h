#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sw {

// Code page 437 glyphs, one byte per pixel row from the top, bit 7 the leftmost pixel.
std::span<const uint8_t, 8> Glyph8x8(uint8_t code);
std::span<const uint8_t, 14> Glyph8x14(uint8_t code);

// The Unicode character a code page 437 code shows, and back (nothing for characters the code
// page lacks). Code 0 and the controls 1-31 map to their graphic glyphs (smileys, arrows...).
char32_t Cp437ToUnicode(uint8_t code);
std::optional<uint8_t> UnicodeToCp437(char32_t character);
// UTF-8 text as code page 437 bytes; nothing when a character has no code.
std::optional<std::string> Utf8ToCp437(std::string_view text);
std::string Cp437ToUtf8(std::string_view text);

}  // namespace sw
