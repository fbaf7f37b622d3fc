#pragma once

#include "core/Editor.h"

namespace sw {

// One pass of the main loop: the cursor blinks, a key and then the mouse are handled, and the
// status fields follow what changed.
void MainLoopPass(Editor& editor);

}  // namespace sw
