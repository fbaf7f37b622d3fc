#pragma once

#include <SDL.h>

#include <string>

namespace sw {

// What a DOS keyboard read gives for a key that produces no text: Enter 13, Esc 27, Backspace 8,
// Tab 9, Ctrl+Z 26, Ctrl+Y 25, or character 0 and the scan code for cursor, page and function
// keys. Empty for keys that give text (they arrive as text input) and keys DOS does not report.
std::string DosKeyFor(SDL_Keycode key, Uint16 modifiers);

// The characters of one text-input event that a DOS keyboard gives: printable ASCII only, one
// character per key.
std::string DosTextFor(const char* utf8);

}  // namespace sw
