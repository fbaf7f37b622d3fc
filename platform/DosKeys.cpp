/*
 * Turns host key events into the strings a DOS keyboard read gives. A key named in HostKey goes
 * through DosKeyFor, which answers with one character, a zero character plus scan code, or
 * nothing; typed text goes through DosTextFor, which filters it byte by byte. Neither keeps state
 * between calls.
 */
#include "platform/DosKeys.h"

#include "platform/Input.h"

namespace sw {

namespace {

std::string Extended(int scanCode) {
  // The count and character build a string that really holds the zero; a "\0" literal would
  // convert to an empty one. Codes above 127, such as 132, may be negative as char, so a reader
  // must go through unsigned char.
  return std::string(1, '\0') + static_cast<char>(scanCode);
}

}  // namespace

std::string DosKeyFor(HostKey key, bool ctrl, bool shift) {
  switch (key) {
    case HostKey::Enter:
      return "\r";
    case HostKey::Escape:
      return "\x1b";
    case HostKey::Backspace:
      return "\b";
    case HostKey::Tab:
      return shift ? Extended(kScanShiftTab) : "\t";
    case HostKey::Up:
      return Extended(kScanUp);
    case HostKey::Down:
      return Extended(kScanDown);
    case HostKey::Left:
      return Extended(ctrl ? kScanCtrlLeft : kScanLeft);
    case HostKey::Right:
      return Extended(ctrl ? kScanCtrlRight : kScanRight);
    case HostKey::PageUp:
      return Extended(ctrl ? kScanCtrlPageUp : kScanPageUp);
    case HostKey::PageDown:
      return Extended(ctrl ? kScanCtrlPageDown : kScanPageDown);
    case HostKey::Home:
      return Extended(ctrl ? kScanCtrlHome : kScanHome);
    case HostKey::End:
      return Extended(ctrl ? kScanCtrlEnd : kScanEnd);
    case HostKey::Insert:
      return Extended(kScanInsert);
    case HostKey::Delete:
      return Extended(kScanDelete);
    case HostKey::F11:
      return Extended(kScanF11);
    case HostKey::F12:
      return Extended(kScanF12);
    // Of the control characters only these two are given: the editor undoes and redoes with them.
    case HostKey::LetterZ:
      return ctrl ? "\x1a" : std::string();
    case HostKey::LetterY:
      return ctrl ? "\x19" : std::string();
    case HostKey::Other:
      return {};
    // F1 to F10 leave the switch here.
    default:
      break;
  }
  // Relies on F1 to F10 standing in order in HostKey: F3 gives 59 + 2 = 61. F11 and F12 need their
  // own cases because 133 and 134 do not follow on from F10's 68.
  return Extended(kScanF1 + static_cast<int>(key) - static_cast<int>(HostKey::F1));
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
