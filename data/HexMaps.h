#pragma once

// Pictures kept as text: a block is a header line "<keyword> N" followed by its rows, one hex
// digit per pixel giving the attribute (0-15). Lines before the first block describe the file;
// blank lines separate blocks. The data-file tool builds the start-up files from these, and the
// tests read the same sources to check the files that came out.

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace sw::data {

struct HexMap {
  int number = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // row by row
  uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

inline int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reads every block of `width` x `height` pixels; the blocks must be numbered 0, 1, 2... in
// order when `firstNumber` is 0, or from 1 when it is 1. On a malformed file, `error` says where.
inline std::optional<std::vector<HexMap>> ReadHexMaps(const std::string& path,
                                                      std::string_view keyword, int width,
                                                      int height, int firstNumber,
                                                      std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  std::vector<HexMap> maps;
  std::string line;
  int lineNumber = 0;
  auto fail = [&](const std::string& why) {
    error = path + ":" + std::to_string(lineNumber) + ": " + why;
    return std::nullopt;
  };
  auto complete = [&] { return maps.empty() || int(maps.back().pixels.size()) == width * height; };
  const std::string header = std::string(keyword) + " ";
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(header, 0) == 0) {
      if (!complete()) return fail("the previous picture is short of rows");
      HexMap map{0, width, height, {}};
      std::istringstream words(line.substr(header.size()));
      if (!(words >> map.number)) return fail("a picture needs its number");
      if (map.number != firstNumber + int(maps.size())) {
        return fail("expected " + std::string(keyword) + " " +
                    std::to_string(firstNumber + int(maps.size())));
      }
      maps.push_back(std::move(map));
      continue;
    }
    if (maps.empty()) continue;  // description before the first block
    if (line.empty()) {
      if (!complete()) return fail("the picture is short of rows");
      continue;
    }
    if (complete()) return fail("the picture has too many rows");
    if (int(line.size()) != width)
      return fail("a row must be " + std::to_string(width) + " digits");
    for (char c : line) {
      int digit = HexDigit(c);
      if (digit < 0) return fail("a row holds only hex digits");
      maps.back().pixels.push_back(uint8_t(digit));
    }
  }
  if (!complete()) return fail("the last picture is short of rows");
  return maps;
}

}  // namespace sw::data
