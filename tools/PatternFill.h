#pragma once

#include <string_view>

#include "core/Editor.h"

namespace sw {

inline constexpr int kLibraryPages = 8;
// In the library, these two cells turn the chooser's page instead of filling.
inline constexpr int kNextPageCell = 47;
inline constexpr int kPreviousPageCell = 48;

// The page the library's chooser shows after cell `cell` was chosen on `page`: 47 turns to the
// next page, 48 to the previous one, both round the eight pages; any other cell keeps the page.
int TurnLibraryPage(int page, int cell);

// Fills the area of the frame around the cursor point with the tile, up to the border colour,
// inside the frame only, then brings the edit grid up to date and shows the drawing-mode label.
void TileFillAtCursor(Editor& editor, std::string_view tile, int border);

// The menu command: choose a pattern of the user set or of the library, a stop colour and a
// point, then fill.
void PatternFill(Editor& editor, bool fromLibrary);
// The Shape menu's two pattern fills: items 5 and 9.
void UserPatternFill(Editor& editor);
void LibraryPatternFill(Editor& editor);

}  // namespace sw
