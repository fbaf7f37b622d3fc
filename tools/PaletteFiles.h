#pragma once

#include "core/Editor.h"

namespace sw {

// Palette files (".PAL", the Color menu's items 2 and 3) and pattern files (".PAT", the palette
// and the 48 user patterns, the Shape menu's items 7 and 6), through the file selector. A load
// changes nothing unless the whole file has passed its checks.
void SavePaletteFile(Editor& editor);
void LoadPaletteFile(Editor& editor);
void SavePatternFile(Editor& editor);
// Takes the file's patterns; its palette too when it equals the current one or when the user
// says so to the "PATTERN PALETTE MISMATCH" question.
void LoadPatternFile(Editor& editor);

}  // namespace sw
