#pragma once

#include "core/CommandMenu.h"
#include "core/Editor.h"

namespace sw {

// The Color menu: the palette, its files, and the two colour operations on the active frame.
const CommandMenu& ColorMenuCommands();
void ColorMenu(Editor& editor);

}  // namespace sw
