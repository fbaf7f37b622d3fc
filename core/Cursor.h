#pragma once

#include <optional>

#include "core/Editor.h"
#include "toolkit/InputLoop.h"

namespace sw {

void CursorOn(Editor& editor);
void CursorBlink(Editor& editor);
void PlotAtCursor(Editor& editor);
void DrawAtCursor(Editor& editor);
void ResetDrawState(Editor& editor);
// 0 when the user chose a point, left in (CursorX, CursorY); 1 when the user aborted.
int PickPoint(Editor& editor);
// One input of the point pick: the extended keys move the cursor as in the main loop, Enter
// chooses and Esc aborts; a left press in the edit grid moves the cursor there and chooses, one
// elsewhere aborts; a right press in the grid only moves the cursor. A point outside the frame
// (left there by a click) is not chosen.
std::optional<int> StepPickPoint(Editor& editor, const ModalInput& input);
// The chosen colour 0-15 (also made CurrentColor), or -1 when the user aborted.
int PickColor(Editor& editor);
// One input of the colour pick, with the pointer shown: "<" and ">" (and "," and ".") and the
// colour buttons step the colour, Enter chooses it, Esc aborts; a press on a swatch chooses that
// colour, one elsewhere aborts.
std::optional<int> StepPickColor(Editor& editor, const ModalInput& input);
void SetCurrentColor(Editor& editor, int color);
// The "<" and ">" keys and buttons: one colour down or up, never past 0 or 15.
void StepColorDown(Editor& editor);
void StepColorUp(Editor& editor);

// True when a press at screen pixel (x, y) lies on a cell of the edit grid.
bool InEditGrid(const Editor& editor, int x, int y);
// Puts the cursor on the edit-grid cell under a press.
void MoveCursorToPixel(Editor& editor, int x, int y);
// The cursor keys (up, down, left, right and their five-step Ctrl forms, by scan code) never wrap
// and never take the cursor out of the frame: a step that would is not taken at all. Other scan
// codes change nothing.
void MoveCursorByKey(Editor& editor, int scanCode);

}  // namespace sw
