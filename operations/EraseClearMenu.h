#pragma once

#include "core/CommandMenu.h"
#include "core/Editor.h"

namespace sw {

// The Erase menu: erasing the active frame, the active page or all pages.
const CommandMenu& EraseClearMenuCommands();
void EraseClearMenu(Editor& editor);

}  // namespace sw
