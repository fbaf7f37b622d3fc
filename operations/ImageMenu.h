#pragma once

#include "core/CommandMenu.h"
#include "core/Editor.h"

namespace sw {

// The Image menu: flips, moves, rotations and colour changes of the active frame.
const CommandMenu& ImageMenuCommands();
void ManipulateImageMenu(Editor& editor);

}  // namespace sw
