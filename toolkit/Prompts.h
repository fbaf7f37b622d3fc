#pragma once

#include <optional>

#include "platform/Input.h"
#include "toolkit/InputLoop.h"
#include "toolkit/ToolkitState.h"

namespace sw {

// The question bar in code page 437: a left half block, "[Y]es", a bar, "[N]o", a bar, "[A]bort"
// and a right half block, 20 cells.
inline constexpr char kYesNoAbortBar[] = "\xDD[Y]es\xB3[N]o\xB3[A]bort\xDE";
// The attribute every instruction, box and question prints in.
inline constexpr int kWhite = 15;
// The answers of AskYesNoAbort; only Yes goes on.
inline constexpr int kNo = 0;
inline constexpr int kYes = 1;
inline constexpr int kAbort = 2;
// A wait whose end lies beyond this clock reading would cross midnight.
inline constexpr double kLastClockTarget = 86399.9;

void ResetMouse(ToolkitState& toolkit);
void ShowPointer(ToolkitState& toolkit);
void HidePointer(ToolkitState& toolkit);
// Presses of button 0 (left) or 1 (right) since its previous query, and where the last one was.
ButtonPress ButtonPresses(ToolkitState& toolkit, int button);
// Waits by polling the clock; returns at once when the wait would run past midnight, and as soon
// as the clock reads less than at the start.
void Delay(ToolkitState& toolkit, double seconds);
// Shows the mouse pointer for a wait of `seconds`, then hides it again: the pointer is seen only
// while the editor waits, never while it draws.
void PauseWithPointer(ToolkitState& toolkit, double seconds);
// Waits for any key or a left-button press; the key is consumed.
void WaitKeyOrClick(ToolkitState& toolkit);
// The inverse-video "[Y]es [N]o [A]bort" bar at a text cell: 1 Yes, 0 No, 2 Abort. The bar stays
// on the screen; the caller's text colour is kept.
int AskYesNoAbort(ToolkitState& toolkit, int col, int row);
// One input of the bar whose top-left pixel is (x0, y0): Y, N and A in both cases, or a press on
// one of its three buttons, give the answer; anything else none.
std::optional<int> StepYesNoAbort(int x0, int y0, const ModalInput& input);
// The " Exit this program?" window. Yes clears the screen, sets QuitRequested and returns true.
bool ConfirmExit(ToolkitState& toolkit);

}  // namespace sw
