#include "platform/DosKeys.h"

namespace sw {

namespace {

std::string Extended(int scanCode) {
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
      return shift ? Extended(15) : "\t";
    case HostKey::Up:
      return Extended(72);
    case HostKey::Down:
      return Extended(80);
    case HostKey::Left:
      return Extended(ctrl ? 115 : 75);
    case HostKey::Right:
      return Extended(ctrl ? 116 : 77);
    case HostKey::PageUp:
      return Extended(ctrl ? 132 : 73);
    case HostKey::PageDown:
      return Extended(ctrl ? 118 : 81);
    case HostKey::Home:
      return Extended(ctrl ? 119 : 71);
    case HostKey::End:
      return Extended(ctrl ? 117 : 79);
    case HostKey::Insert:
      return Extended(82);
    case HostKey::Delete:
      return Extended(83);
    case HostKey::F11:
      return Extended(133);
    case HostKey::F12:
      return Extended(134);
    // Of the control characters only these two are given: the editor undoes and redoes with them.
    case HostKey::LetterZ:
      return ctrl ? "\x1a" : std::string();
    case HostKey::LetterY:
      return ctrl ? "\x19" : std::string();
    case HostKey::Other:
      return {};
    default:
      break;
  }
  return Extended(59 + static_cast<int>(key) - static_cast<int>(HostKey::F1));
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
