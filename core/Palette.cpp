/*
 * Sets the screen's colours from the editor's palette array; the range check stands apart, and
 * TakeOverPalette stores its argument without calling it.
 */
#include "core/Palette.h"

#include <algorithm>

namespace sw {

namespace {

constexpr int kLastEgaColor = 63;

}  // namespace

void ApplyPaletteArray(Editor& editor) {
  editor.screen.ApplyPalette(editor.PaletteArray);
}

void TakeOverPalette(Editor& editor, const std::array<int, 16>& palette) {
  editor.PaletteArray = palette;
  // Must follow the assignment, because it reads PaletteArray rather than `palette`.
  ApplyPaletteArray(editor);
}

bool HoldsEgaColors(const std::array<int, 16>& palette) {
  return std::all_of(palette.begin(), palette.end(),
                     [](int color) { return color >= 0 && color <= kLastEgaColor; });
}

}  // namespace sw
