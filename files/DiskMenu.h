#pragma once

#include "core/CommandMenu.h"
#include "core/Editor.h"

namespace sw {

// The Disk menu: saving and loading frames, the save calculations and the warnings switch.
const CommandMenu& DiskMenuCommands();
void DiskMenu(Editor& editor);
void ShowSaveCalculations(Editor& editor);
void ToggleWarnings(Editor& editor);

}  // namespace sw
