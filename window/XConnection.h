#pragma once

#include <SDL.h>

namespace sw {

// The descriptor of the X server connection that `window` is drawn through, or -1 when the window
// is not an X one. Kept apart because the X headers define names such as ButtonPress.
int XConnectionOf(SDL_Window* window);

}  // namespace sw
