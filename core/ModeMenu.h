#pragma once

#include "core/CommandMenu.h"
#include "core/Editor.h"

namespace sw {

// The Mode menu chooses how the left button draws in the edit grid.
const CommandMenu& ModeMenuCommands();
void ModeMenu(Editor& editor);

void ChooseDotMode(Editor& editor);
void ChooseLineMode(Editor& editor);
void ChooseContinuousLineMode(Editor& editor);

}  // namespace sw
