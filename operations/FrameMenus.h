#pragma once

#include "core/Editor.h"

namespace sw {

// The Erase, Frame and Block menus.
void EraseMenu(Editor& editor);
void FrameMenu(Editor& editor);
void BlockMenu(Editor& editor);

}  // namespace sw
