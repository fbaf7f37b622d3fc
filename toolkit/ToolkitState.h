#pragma once

#include "formats/IntArray.h"
#include "platform/Services.h"

namespace sw {

// The part of the toolkit's shared state that windows, menus, prompts and line input fields work
// on: the platform's services and the one pop-up window. The toolkit's state extends it, so every
// toolkit routine takes the toolkit itself.
struct ToolkitState {
  explicit ToolkitState(Services& services)
      : screen(services.screen),
        keyboard(services.keyboard),
        mouse(services.mouse),
        clock(services.clock),
        speaker(services.speaker) {}

  Screen& screen;
  Keyboard& keyboard;
  Mouse& mouse;
  Clock& clock;
  Speaker& speaker;

  // The one pop-up window.
  int WindowCol = 1;
  int WindowRow = 1;
  int WindowInnerWidth = 0;
  int WindowInnerHeight = 0;
  IntArray WindowSave{2};

  // Set by a confirmed quit; the main loop then ends the run.
  bool QuitRequested = false;
};

}  // namespace sw
