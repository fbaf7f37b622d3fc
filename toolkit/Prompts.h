#pragma once

#include "platform/Input.h"
#include "shell/Editor.h"

namespace sw {

void ResetMouse(Editor& editor);
void ShowPointer(Editor& editor);
void HidePointer(Editor& editor);
// Presses of button 0 (left) or 1 (right) since its previous query, and where the last one was.
ButtonPress ButtonPresses(Editor& editor, int button);
// Waits by polling the clock; returns at once when the wait would run past midnight.
void Delay(Editor& editor, double seconds);
// Waits for any key or a left-button press; the key is consumed.
void WaitKeyOrClick(Editor& editor);
// The inverse-video "[Y]es [N]o [A]bort" bar at a text cell: 1 Yes, 0 No, 2 Abort.
int AskYesNoAbort(Editor& editor, int col, int row);
// The " Exit this program?" window. Yes clears the screen and sets QuitRequested; returns true.
bool ConfirmExit(Editor& editor);

}  // namespace sw
