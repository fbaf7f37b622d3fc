#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "screen/Screen.h"

namespace sw {

// Reading the screen back as text, cell by cell of the current text grid. A cell shows a code
// when its lit pixels (attribute not 0) form the glyph, or when its unlit pixels do (inverse
// video, as on the bars and menus).
bool CellShows(const Screen& screen, int row, int col, uint8_t code);
// The plain reading of a cell: the code whose glyph its lit pixels form, else the code its unlit
// pixels form, else nothing.
std::optional<uint8_t> ReadCell(const Screen& screen, int row, int col);
// `count` cells from (row, col) as UTF-8; a cell that reads as no glyph gives U+FFFD.
std::string ReadCells(const Screen& screen, int row, int col, int count);
// The same cells read from their unlit pixels only (the inverse reading), as UTF-8.
std::string ReadCellsInverse(const Screen& screen, int row, int col, int count);
// True when the cells from (row, col) show `text` (UTF-8), each in either reading.
bool CellsShow(const Screen& screen, int row, int col, std::string_view text);

}  // namespace sw
