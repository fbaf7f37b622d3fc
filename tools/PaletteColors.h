#pragma once

#include "core/Editor.h"

namespace sw {

// The Color menu's palette commands (items 1, 4, 5, 8 and 9). Each leaves the screen showing
// PaletteArray; only while a colour is being chosen does the screen show a candidate instead.

// Asks for an attribute (any but 15) and lets the user step its colour with the keys or the
// palette's buttons: Enter or a click on its swatch keeps the colour, Esc or "[Esc] Abort" gives
// the old one back.
void ChangePaletteColor(Editor& editor);
void RestoreDefaultPalette(Editor& editor);
void UseProgramPalette(Editor& editor);
// After a Yes, swaps between a white background with black text and the usual black and white.
void InverseProgramColors(Editor& editor);
// Lets the user choose colour 15 in a window, previewed through attribute 1, so that the menus
// and texts keep their colour until the choice is taken.
void ChangeColor15(Editor& editor);

}  // namespace sw
