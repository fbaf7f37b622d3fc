#pragma once

#include "shell/Editor.h"

namespace sw {

// Pop-up windows: a double-line box over the main screen, whose background is saved on opening
// and put back exactly on closing. Only one is open at a time; its first inside cell is
// (WindowRow, WindowCol).
void OpenWindow(Editor& editor, int col, int row, int width, int height);
void CloseWindow(Editor& editor);
void ClearWindow(Editor& editor);
void OpenCentredWindow(Editor& editor, int innerWidth, int innerHeight);
// The standard failure box with its heading; the caller adds the details, waits and closes it.
void ShowAbortBox(Editor& editor);

}  // namespace sw
