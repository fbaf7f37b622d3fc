#pragma once

#include <initializer_list>
#include <string_view>
#include "formats/IntArray.h"

#include "core/Editor.h"

namespace sw {

// Clears the screen, back on 43 text rows, and draws every region of the main screen; the edit
// grid, the actual-size view, the storage cells and the prompt area come out empty. Applies
// PaletteArray.
void DrawMainScreen(Editor& editor);
// The border round the actual-size view, in colour 15.
void DrawActualSizeBorder(Editor& editor);
void DrawEditGridBorder(Editor& editor);
// The right and lower edge of the current frame size inside the edit grid; for 48 x 32 they lie on
// the grid's border. Drawn in colour 0 they take away the edge of a size about to change.
void DrawFrameSizeLines(Editor& editor, int color = 15);
// The 18 white lines round the storage area's slots.
void DrawStorageGrid(Editor& editor);
void ClearPromptArea(Editor& editor);
// The prompt convention: clears the prompt area and prints the instruction lines in attribute 15
// at rows PromptRow, PromptRow + 2, PromptRow + 4... from column PromptCol.
void ShowPrompt(Editor& editor, std::initializer_list<std::string_view> lines);
// One instruction line in attribute 15, `rowOffset` rows and `colOffset` columns from the first
// prompt cell, over whatever the prompt area shows.
void PrintPromptLine(Editor& editor, int rowOffset, int colOffset, std::string_view text);
void ShowDrawMode(Editor& editor);
void ShowPageStatus(Editor& editor);
void ShowCursorPosition(Editor& editor);
// Repaints every edit-grid cell whose colour differs from its actual-size view pixel.
void RefreshEditGrid(Editor& editor);

// Turns the label printed in attribute 15 from pixel (0,0) (three cells, "[<]" and the like) into a
// 23 x 11 button image, dark glyphs on white, and leaves that white button drawn at (0,0).
void CaptureInverseButton(Editor& editor, IntArray& button);

}  // namespace sw
