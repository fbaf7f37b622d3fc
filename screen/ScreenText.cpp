#include "screen/ScreenText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "screen/Font.h"
#include "screen/Screen.h"
#include "screen/ScreenBits.h"

namespace sw {
namespace {

constexpr int kTextColumns = 80;

// The seven significant digits of a value that is not whole, without trailing zeros, in the
// fixed notation while it needs no more than seven places after the point, else with an exponent.
std::string FormatFraction(double magnitude) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6e", magnitude);
  std::string digits(1, buffer[0]);
  digits.append(buffer + 2, 6);
  const int exponent = std::atoi(buffer + 9);
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();
  const int count = static_cast<int>(digits.size());
  if (exponent >= 0 && exponent < 7) {
    if (count <= exponent + 1)
      return digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
    return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
           digits.substr(static_cast<std::size_t>(exponent + 1));
  }
  if (exponent < 0 && -exponent - 1 + count <= 7) {
    return "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  std::string mantissa = digits.substr(0, 1);
  if (count > 1) mantissa += "." + digits.substr(1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return mantissa + tail;
}

}  // namespace

std::string FormatNumber(double value) {
  if (std::isnan(value)) return " NaN ";
  const std::string sign = value < 0 ? "-" : " ";
  const double magnitude = std::fabs(value);
  if (std::isinf(magnitude)) return sign + "Inf ";
  if (magnitude == std::floor(magnitude) && magnitude < 1e15) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
    return sign + buffer + " ";
  }
  return sign + FormatFraction(magnitude) + " ";
}

void Screen::Print(std::string_view text, bool end) {
  bool wrappedAtEnd = false;
  for (char c : text) {
    DrawGlyph(cursorRow_, cursorCol_, static_cast<uint8_t>(c));
    wrappedAtEnd = false;
    if (++cursorCol_ > kTextColumns) {
      cursorCol_ = 1;
      // Nothing scrolls: once past the last row the cursor stays just below it and text is
      // dropped.
      if (cursorRow_ <= textRows_) ++cursorRow_;
      wrappedAtEnd = true;
    }
  }
  // Text that filled its row to the last column has already moved the cursor to the next row.
  if (end && !wrappedAtEnd) {
    cursorCol_ = 1;
    if (cursorRow_ <= textRows_) ++cursorRow_;
  }
}

void Screen::PrintAt(int row, int col, std::string_view text, bool end) {
  Locate(row, col);
  Print(text, end);
}

void Screen::DrawGlyph(int row, int col, uint8_t code) {
  if (row < 1 || row > textRows_ || col < 1 || col > kTextColumns) return;
  const int height = CellHeight();
  const std::span<const uint8_t> glyph = height == 14 ? std::span<const uint8_t>(Glyph8x14(code))
                                                      : std::span<const uint8_t>(Glyph8x8(code));
  // The spread glyph row has 1 for lit pixels; times the colour it gives the lit pixels that
  // colour and leaves the background 0.
  const uint64_t color = static_cast<uint64_t>(textColor_ & 15);
  uint8_t* cell = pixels_.data() + (row - 1) * height * kScreenWidth + (col - 1) * 8;
  bool changed = false;
  for (int line = 0; line < height; ++line) {
    uint8_t* pixels = cell + line * kScreenWidth;
    const uint64_t after = screen_bits::kSpread[glyph[static_cast<std::size_t>(line)]] * color;
    changed = changed || screen_bits::Load(pixels, 8) != after;
    screen_bits::Store(pixels, after, 8);
  }
  if (changed) Drew((col - 1) * 8, (row - 1) * height, 8, height);
}

}  // namespace sw
