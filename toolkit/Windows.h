#pragma once

#include "toolkit/ToolkitState.h"

namespace sw {

// Code page 437 codes of the double-line window frame.
inline constexpr char kFrameTopLeft[] = "\xC9";
inline constexpr char kFrameTopRight[] = "\xBB";
inline constexpr char kFrameBottomLeft[] = "\xC8";
inline constexpr char kFrameBottomRight[] = "\xBC";
inline constexpr char kFrameHorizontal[] = "\xCD";
inline constexpr char kFrameVertical[] = "\xBA";

// Pop-up windows: a double-line box over the main screen, whose background is saved on opening
// and put back exactly on closing. Only one is open at a time; its first inside cell is
// (WindowRow, WindowCol). The frame is drawn in attribute 15; the caller's text colour is kept.
void OpenWindow(ToolkitState& toolkit, int col, int row, int width, int height);
// Puts back the screen under the open window; with no window open it changes nothing.
void CloseWindow(ToolkitState& toolkit);
void ClearWindow(ToolkitState& toolkit);
void OpenCentredWindow(ToolkitState& toolkit, int innerWidth, int innerHeight);
// The standard failure box with its heading; the caller adds the details, waits and closes it.
void ShowAbortBox(ToolkitState& toolkit);

}  // namespace sw
