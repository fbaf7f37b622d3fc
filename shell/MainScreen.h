#pragma once

#include "shell/Editor.h"

namespace sw {

// Clears the screen and draws every region of the main screen; the edit grid, the actual-size
// view, the storage cells and the prompt area come out empty. Applies PaletteArray.
void DrawMainScreen(Editor& editor);
void DrawFrameSizeLines(Editor& editor);
void ClearPromptArea(Editor& editor);
void ShowDrawMode(Editor& editor);
void ShowPageStatus(Editor& editor);
void ShowCursorPosition(Editor& editor);

}  // namespace sw
