/*
 * One pass is the shared mode runner applied to MainMode's bindings.
 */
#include "shell/MainLoop.h"

#include "core/Mode.h"
#include "shell/Dispatch.h"

namespace sw {

void MainLoopPass(Editor& editor) {
  RunModePass(editor, MainMode());
}

}  // namespace sw
