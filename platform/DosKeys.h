#pragma once

#include <string>

namespace sw {

// The keys of a host keyboard that a DOS keyboard read reports without text, as every platform
// names them after reading its own key events; the keypad's keys come as the cursor keys they
// double as while Num Lock is off.
enum class HostKey {
  Other,
  Enter,
  Escape,
  Backspace,
  Tab,
  Up,
  Down,
  Left,
  Right,
  PageUp,
  PageDown,
  Home,
  End,
  Insert,
  Delete,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  LetterZ,
  LetterY,
};

// What a DOS keyboard read gives for such a key: Enter 13, Esc 27, Backspace 8, Tab 9, Ctrl+Z 26,
// Ctrl+Y 25, or character 0 and the scan code for cursor, page and function keys. Empty for keys
// that give text (they arrive as text) and keys DOS does not report.
std::string DosKeyFor(HostKey key, bool ctrl, bool shift);

// The characters of one piece of typed text that a DOS keyboard gives: printable ASCII only, one
// character per key.
std::string DosTextFor(const char* utf8);

}  // namespace sw
