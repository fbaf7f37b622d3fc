#pragma once

#include "core/CommandMenu.h"
#include "core/Editor.h"

namespace sw {

// The Frame menu: animating, duplicating, exchanging, overlaying and resizing frames.
const CommandMenu& ManipulateFramesMenuCommands();
void ManipulateFramesMenu(Editor& editor);

}  // namespace sw
