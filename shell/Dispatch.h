#pragma once

#include "core/Editor.h"

namespace sw {

void HandleKey(Editor& editor);
void HandleMouse(Editor& editor);
// The Mode menu: dot, line or continuous line.
void ModeMenu(Editor& editor);

}  // namespace sw
