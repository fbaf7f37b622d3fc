/*
 * Turns the browser's key names into DOS key strings in two steps: name to host key, then host key
 * to DOS key. Plain typed characters skip the first step.
 */
#include "web/PageKeys.h"

#include <array>
#include <utility>

namespace sw {

HostKey HostKeyForPage(const std::string& name) {
  // Z and Y are listed in both cases because Shift or Caps Lock changes the name the browser
  // gives.
  static constexpr std::array<std::pair<const char*, HostKey>, 18> kNamed{{
      {"Enter", HostKey::Enter},
      {"Escape", HostKey::Escape},
      {"Backspace", HostKey::Backspace},
      {"Tab", HostKey::Tab},
      {"ArrowUp", HostKey::Up},
      {"ArrowDown", HostKey::Down},
      {"ArrowLeft", HostKey::Left},
      {"ArrowRight", HostKey::Right},
      {"PageUp", HostKey::PageUp},
      {"PageDown", HostKey::PageDown},
      {"Home", HostKey::Home},
      {"End", HostKey::End},
      {"Insert", HostKey::Insert},
      {"Delete", HostKey::Delete},
      {"z", HostKey::LetterZ},
      {"Z", HostKey::LetterZ},
      {"y", HostKey::LetterY},
      {"Y", HostKey::LetterY},
  }};
  for (const auto& [text, key] : kNamed) {
    if (name == text) return key;
  }
  for (int n = 1; n <= 12; ++n) {
    if (name == "F" + std::to_string(n)) {
      // This relies on F1 to F12 being consecutive in HostKey: "F5" gives F1 + 4.
      return static_cast<HostKey>(static_cast<int>(HostKey::F1) + n - 1);
    }
  }
  return HostKey::Other;
}

std::string DosKeyForPage(const std::string& name, bool ctrl, bool shift, bool alt) {
  // A key that types gives its character; its name is the character itself.
  if (!ctrl && !alt && name.size() == 1) return DosTextFor(name.c_str());
  // With Ctrl held, "z" comes here and is looked up as LetterZ instead of typing its character.
  return DosKeyFor(HostKeyForPage(name), ctrl, shift);
}

}  // namespace sw
