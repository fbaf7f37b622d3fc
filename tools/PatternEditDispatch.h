#pragma once

#include <string_view>

#include "core/Editor.h"

namespace sw {

// Esc and the "[Esc] Abort" field: the mode's loop ends after this pass.
void LeavePatternEditMode(Editor& editor);

// One ReadKey answer in the pattern edit mode, as the main loop's key dispatch takes it but for
// the mode's differences: the Disk menu and the page keys are ignored, S, E and F open the
// reduced menus, Esc leaves, and every menu, Get and Put shows the banner again afterwards.
void DispatchPatternEditKey(Editor& editor, std::string_view key);
// Reads one waiting key, if any, and dispatches it.
void HandlePatternEditKey(Editor& editor);
// The presses since the last pass, as the main loop's mouse dispatch takes them but for the same
// differences on the command bar and the button bar.
void HandlePatternEditMouse(Editor& editor);

}  // namespace sw
