#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/Editor.h"

namespace sw {

// One line of a box: its row below WindowRow, its column after WindowCol, its text.
struct BoxLine {
  int row;
  int col;
  std::string text;
};

// The row below WindowRow of the error window where most boxes say how to go on, and the width of
// its inside.
inline constexpr int kBoxPressRow = 17;
inline constexpr int kErrorBoxWidth = 30;

// Prints the lines in colour 15 relative to the open window's inside cell.
void PrintBoxLines(Editor& editor, std::initializer_list<BoxLine> lines);
// " Press [SPACE] or the left" at `row` and " mouse button to continue." under it.
void PrintPressSpace(Editor& editor, int row, int col);
// The error window with the lines and the two lines saying how to go on (at its foot one column
// in, unless given another place); waits for a key or a click and closes.
void ShowErrorBox(Editor& editor, std::initializer_list<BoxLine> lines, int pressRow = kBoxPressRow,
                  int pressCol = 1);
// " -> " and the name, cut at its front when it would be wider than `width` cells.
std::string ArrowAndName(std::string_view name, int width = kErrorBoxWidth);

}  // namespace sw
