// Placeholder bodies; each is replaced by the real command.
#include "platform/Font.h"

namespace sw {

std::span<const uint8_t, 8> Glyph8x8([[maybe_unused]] uint8_t code) {
  // Static, because the returned span only points at the rows and must outlive the call.
  static const uint8_t blank[8]{};
  return std::span<const uint8_t, 8>(blank, 8);
}
std::span<const uint8_t, 14> Glyph8x14([[maybe_unused]] uint8_t code) {
  // As above, with fourteen rows of one byte each.
  static const uint8_t blank[14]{};
  return std::span<const uint8_t, 14>(blank, 14);
}

char32_t Cp437ToUnicode([[maybe_unused]] uint8_t code) { return {}; }
// An empty optional says there is no such character, which code 0 could not say.
std::optional<uint8_t> UnicodeToCp437([[maybe_unused]] char32_t character) { return {}; }
// Likewise distinct from a successful conversion of empty text.
std::optional<std::string> Utf8ToCp437([[maybe_unused]] std::string_view text) { return {}; }
std::string Cp437ToUtf8([[maybe_unused]] std::string_view text) { return {}; }

}  // namespace sw
