#pragma once

#include <string_view>

#include "core/Editor.h"

namespace sw {

void MakeCircle(Editor& editor);
void MakeRectangle(Editor& editor);
void MakeEllipse(Editor& editor);
void SolidColorFill(Editor& editor);

// The steps every tool that draws into the frame shares. A point pick behind its one-line prompt,
// true when the user chose a point; a colour pick behind its prompt, -1 when abandoned.
bool AskPoint(Editor& editor, std::string_view prompt);
int AskColor(Editor& editor, std::string_view prompt);
// Between these two, drawing counts in frame pixels from 0 and stops at the frame's edges; the end
// brings the edit grid up to date and shows the drawing-mode label again.
void BeginFrameDrawing(Editor& editor);
void EndFrameDrawing(Editor& editor);

}  // namespace sw
