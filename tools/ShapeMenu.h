#pragma once

#include "core/CommandMenu.h"
#include "core/Editor.h"

namespace sw {

// The Shape menu: shapes, fills and the fill pattern files and editor.
const CommandMenu& ShapeMenuCommands();
void ShapeMenu(Editor& editor);

}  // namespace sw
