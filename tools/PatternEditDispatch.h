#pragma once

#include <string_view>

#include "core/Editor.h"
#include "core/Mode.h"

namespace sw {

// Esc and the "[Esc] Abort" field: the mode's loop ends after this pass.
void LeavePatternEditMode(Editor& editor);

// The pattern edit mode, as the main loop's mode but for its differences: the Disk menu and the
// page keys and buttons do nothing, S, E and F open the reduced menus, Esc leaves, every menu, Get
// and Put shows the banner again afterwards, and nothing is an undo step of its own (the mode as
// a whole is one).
const Mode& PatternEditMode();

// One ReadKey answer in the pattern edit mode.
void DispatchPatternEditKey(Editor& editor, std::string_view key);

}  // namespace sw
