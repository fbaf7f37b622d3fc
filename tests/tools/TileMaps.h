#pragma once

#include <cassert>
#include <string>
#include <string_view>

namespace sw::test {

// A pattern tile from its picture: 8 rows of 8 hex digits, one attribute a pixel, rows separated
// by '\n'. Each row becomes its four plane bytes, bit 7 the leftmost pixel.
inline std::string TileFromMap(std::string_view map) {
  std::string tile(32, '\0');
  int row = 0;
  int column = 0;
  for (char c : map) {
    if (c == '\n') {
      ++row;
      column = 0;
      continue;
    }
    const int attribute = c <= '9' ? c - '0' : c - 'A' + 10;
    for (int plane = 0; plane < 4; ++plane) {
      if ((attribute >> plane & 1) != 0)
        tile[static_cast<std::size_t>(4 * row + plane)] |= static_cast<char>(0x80 >> column);
    }
    ++column;
  }
  assert(row == 7 && column == 8);
  return tile;
}

// A tile of one colour.
inline std::string SolidTile(int attribute) {
  const std::string row(8, "0123456789ABCDEF"[attribute]);
  std::string map;
  for (int r = 0; r < 8; ++r)
    map += row + (r < 7 ? "\n" : "");
  return TileFromMap(map);
}

}  // namespace sw::test
