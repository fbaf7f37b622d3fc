/*
 * Reaches the X descriptor through SDL's native window information.
 */
#include "window/XConnection.h"

#include <SDL_syswm.h>

namespace sw {

int XConnectionOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL checks this version before filling the struct, so it must be set first.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return -1;
  return ConnectionNumber(info.info.x11.display);
}

}  // namespace sw
