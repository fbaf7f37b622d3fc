#pragma once

#include "core/CommandMenu.h"
#include "core/Editor.h"

namespace sw {

// The Block menu: erasing, cutting, copying and stamping blocks of the active frame, and text.
const CommandMenu& BlockGraphicsMenuCommands();
void BlockGraphicsMenu(Editor& editor);

}  // namespace sw
