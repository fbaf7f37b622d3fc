/*
 * Translates SDL key codes into the DOS bytes the editor reads, in two steps. HostKeyFor reduces a
 * key and its modifiers to a HostKey, after turning the keypad into cursor keys where Num Lock
 * calls for it. DosKeyFor passes that on with the Ctrl and Shift states to the overload from
 * platform/DosKeys.h.
 */
#include "window/SdlKeys.h"

namespace sw {

namespace {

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

HostKey HostKeyFor(SDL_Keycode key, Uint16 modifiers) {
  // Must come before the switch, which knows no keypad digits: with Num Lock off keypad 8 becomes
  // SDLK_UP and then Up, with it on the key ends as Other.
  if ((modifiers & KMOD_NUM) == 0) key = KeypadAsCursorKey(key);
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return HostKey::Enter;
    case SDLK_ESCAPE:
      return HostKey::Escape;
    case SDLK_BACKSPACE:
      return HostKey::Backspace;
    case SDLK_TAB:
      return HostKey::Tab;
    case SDLK_UP:
      return HostKey::Up;
    case SDLK_DOWN:
      return HostKey::Down;
    case SDLK_LEFT:
      return HostKey::Left;
    case SDLK_RIGHT:
      return HostKey::Right;
    case SDLK_PAGEUP:
      return HostKey::PageUp;
    case SDLK_PAGEDOWN:
      return HostKey::PageDown;
    case SDLK_HOME:
      return HostKey::Home;
    case SDLK_END:
      return HostKey::End;
    case SDLK_INSERT:
      return HostKey::Insert;
    case SDLK_DELETE:
      return HostKey::Delete;
    case SDLK_F11:
      return HostKey::F11;
    case SDLK_F12:
      return HostKey::F12;
    // SDL names a letter key by its unshifted character, so this case also covers Shift+Z.
    case SDLK_z:
      return HostKey::LetterZ;
    case SDLK_y:
      return HostKey::LetterY;
    default:
      break;
  }
  // Counts on both sets of codes running in order without gaps: F3 is two past SDLK_F1 and so
  // becomes the second value after HostKey::F1.
  if (key >= SDLK_F1 && key <= SDLK_F10) {
    return static_cast<HostKey>(static_cast<int>(HostKey::F1) + static_cast<int>(key - SDLK_F1));
  }
  return HostKey::Other;
}

std::string DosKeyFor(SDL_Keycode key, Uint16 modifiers) {
  // Each KMOD mask covers the left and the right key, so either one sets the flag.
  return DosKeyFor(HostKeyFor(key, modifiers), (modifiers & KMOD_CTRL) != 0,
                   (modifiers & KMOD_SHIFT) != 0);
}

}  // namespace sw
