#pragma once

#include <string_view>

#include "core/Editor.h"
#include "core/Mode.h"

namespace sw {

// The main loop's mode: a command-bar letter opens its menu, G and P get and put, PgUp and PgDn
// turn the page, the cursor keys move the cursor, "<" and ">" step the colour, Ctrl+Z and Ctrl+Y
// undo and redo; every command runs as one undo step.
const Mode& MainMode();

// One pass of the main loop: the cursor blinks, a key and then the mouse are handled, and the
// status fields follow what changed.
void MainLoopPass(Editor& editor);

// One waiting key, dispatched as the main loop does.
void HandleKey(Editor& editor);
// The presses since the last pass, dispatched as the main loop does.
void HandleMouse(Editor& editor);

}  // namespace sw
