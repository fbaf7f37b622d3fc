#pragma once

#include <array>

#include "core/Editor.h"

namespace sw {

// Makes the screen show PaletteArray: each attribute the colour of its entry. Every command that
// changes PaletteArray, and every preview that ends, brings the screen back in line through here.
void ApplyPaletteArray(Editor& editor);
// PaletteArray becomes `palette`, and the screen shows it.
void TakeOverPalette(Editor& editor, const std::array<int, 16>& palette);
// Whether every entry is an EGA colour number 0-63. A palette read from a file is taken over only
// then: the screen could not show another number, and PaletteArray would no longer say what the
// screen shows.
bool HoldsEgaColors(const std::array<int, 16>& palette);

}  // namespace sw
