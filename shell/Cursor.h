#pragma once

#include "shell/Editor.h"

namespace sw {

void CursorOn(Editor& editor);
void CursorBlink(Editor& editor);
void PlotAtCursor(Editor& editor);
void DrawAtCursor(Editor& editor);
void ResetDrawState(Editor& editor);
// 0 when the user chose a point, left in (CursorX, CursorY); 1 when the user aborted.
int PickPoint(Editor& editor);
// The chosen colour 0-15 (also made CurrentColor), or -1 when the user aborted.
int PickColor(Editor& editor);
void SetCurrentColor(Editor& editor, int colour);

}  // namespace sw
