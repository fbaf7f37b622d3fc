#include "window/SdlKeys.h"

#include "platform/Input.h"

namespace sw {

namespace {

std::string Extended(int scanCode) {
  return std::string(1, '\0') + static_cast<char>(scanCode);
}

// The keypad doubles as cursor keys while Num Lock is off; with it on the digits come as text.
SDL_Keycode KeypadAsCursorKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_8:
      return SDLK_UP;
    case SDLK_KP_2:
      return SDLK_DOWN;
    case SDLK_KP_4:
      return SDLK_LEFT;
    case SDLK_KP_6:
      return SDLK_RIGHT;
    case SDLK_KP_9:
      return SDLK_PAGEUP;
    case SDLK_KP_3:
      return SDLK_PAGEDOWN;
    case SDLK_KP_7:
      return SDLK_HOME;
    case SDLK_KP_1:
      return SDLK_END;
    case SDLK_KP_0:
      return SDLK_INSERT;
    case SDLK_KP_PERIOD:
      return SDLK_DELETE;
    default:
      return key;
  }
}

}  // namespace

std::string DosKeyFor(SDL_Keycode key, Uint16 modifiers) {
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  const bool shift = (modifiers & KMOD_SHIFT) != 0;
  if ((modifiers & KMOD_NUM) == 0) key = KeypadAsCursorKey(key);
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return "\r";
    case SDLK_ESCAPE:
      return "\x1b";
    case SDLK_BACKSPACE:
      return "\b";
    case SDLK_TAB:
      return shift ? Extended(kScanShiftTab) : "\t";
    case SDLK_UP:
      return Extended(kScanUp);
    case SDLK_DOWN:
      return Extended(kScanDown);
    case SDLK_LEFT:
      return Extended(ctrl ? kScanCtrlLeft : kScanLeft);
    case SDLK_RIGHT:
      return Extended(ctrl ? kScanCtrlRight : kScanRight);
    case SDLK_PAGEUP:
      return Extended(ctrl ? kScanCtrlPageUp : kScanPageUp);
    case SDLK_PAGEDOWN:
      return Extended(ctrl ? kScanCtrlPageDown : kScanPageDown);
    case SDLK_HOME:
      return Extended(ctrl ? kScanCtrlHome : kScanHome);
    case SDLK_END:
      return Extended(ctrl ? kScanCtrlEnd : kScanEnd);
    case SDLK_INSERT:
      return Extended(kScanInsert);
    case SDLK_DELETE:
      return Extended(kScanDelete);
    case SDLK_F11:
      return Extended(kScanF11);
    case SDLK_F12:
      return Extended(kScanF12);
    // Of the control characters only these two are given: the editor undoes and redoes with them.
    case SDLK_z:
      return ctrl ? "\x1a" : std::string();
    case SDLK_y:
      return ctrl ? "\x19" : std::string();
    default:
      break;
  }
  if (key >= SDLK_F1 && key <= SDLK_F10) return Extended(kScanF1 + static_cast<int>(key - SDLK_F1));
  return {};
}

std::string DosTextFor(const char* utf8) {
  std::string keys;
  for (const char* c = utf8; *c != '\0'; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (byte >= 0x20 && byte < 0x7f) keys += static_cast<char>(byte);
  }
  return keys;
}

}  // namespace sw
