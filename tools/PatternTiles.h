#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/Editor.h"
#include "platform/Input.h"
#include "screen/Screen.h"

namespace sw {

// A PatternTile is 32 bytes: eight rows of four plane bytes (planes 0 to 3), bit 7 the leftmost
// pixel; plane k gives bit k of the pixel's attribute.
inline constexpr std::size_t kPatternTileBytes = 32;

// The attribute of the tile's pixel at column and row 0..7.
int PatternTilePixel(std::string_view tile, int column, int row);
// Draws the tile's 8 x 8 picture with its top-left pixel at screen (x, y). The text colour is
// left as it was.
void DrawPatternTile(Screen& screen, int x, int y, std::string_view tile);

// Opens the chooser window and draws its grid, the 48 pictures of `tiles` (1..48) and its
// instructions. The caller closes the window.
void DrawPatternChooser(Editor& editor, const std::array<std::string, 49>& tiles);

// The chooser's selection while the user moves it: column 1..12 and row 1..4.
struct PatternChooser {
  int col = 1;
  int row = 1;
};

// One key (ReadKey's answer, possibly empty): the arrows move the selection without wrapping;
// Enter ends with the selected cell's number, Esc with 0. Other keys change nothing.
std::optional<int> StepPatternChooser(PatternChooser& chooser, std::string_view key);
// The left button's presses since the last look: none changes nothing; a press inside the grid's
// outer lines ends with the cell under it, anywhere else with 0.
std::optional<int> StepPatternChooser(const ButtonPress& left);

// Lets the user choose a cell of the drawn chooser with a blinking box: 1..48, or 0 when the
// user gave up.
int ChooseFillPattern(Editor& editor);

}  // namespace sw
