#pragma once

#include <SDL.h>

#include <string>

#include "platform/DosKeys.h"

namespace sw {

// The host key an SDL key is, the keypad taken as cursor keys while Num Lock is off.
HostKey HostKeyFor(SDL_Keycode key, Uint16 modifiers);

// What a DOS keyboard read gives for an SDL key (platform/DosKeys.h).
std::string DosKeyFor(SDL_Keycode key, Uint16 modifiers);

}  // namespace sw
