#include "disk/DosNames.h"

#include <array>
#include <cstring>

namespace sw {
namespace {

constexpr std::size_t kNameWidth = 8;
constexpr std::size_t kExtensionWidth = 3;

bool IsNameChar(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return c != '\0' && std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

// The eleven-character form a DOS directory search compares: the name part padded with blanks to
// eight characters, then the extension part padded to three. In a mask, "*" turns the rest of its
// part into "?" and whatever follows it in that part is ignored; characters beyond the width of a
// part are dropped, as DOS drops them.
std::array<char, kNameWidth + kExtensionWidth> Expand(std::string_view text) {
  std::array<char, kNameWidth + kExtensionWidth> expanded;
  expanded.fill(' ');
  const std::size_t dot = text.find('.');
  const std::string_view parts[2] = {text.substr(0, dot),
                                     dot == std::string_view::npos ? "" : text.substr(dot + 1)};
  const std::size_t widths[2] = {kNameWidth, kExtensionWidth};
  std::size_t start = 0;
  for (int part = 0; part < 2; ++part) {
    std::size_t i = 0;
    for (char c : parts[part]) {
      if (i == widths[part]) break;
      if (c == '*') {
        for (; i < widths[part]; ++i)
          expanded[start + i] = '?';
        break;
      }
      expanded[start + i++] = UpperChar(c);
    }
    start += widths[part];
  }
  return expanded;
}

}  // namespace

char UpperChar(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper)
    c = UpperChar(c);
  return upper;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  }
  return true;
}

bool IsShortName(std::string_view name) {
  const std::size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  if (base.empty() || base.size() > kNameWidth) return false;
  for (char c : base) {
    if (!IsNameChar(c)) return false;
  }
  if (dot == std::string_view::npos) return true;
  const std::string_view extension = name.substr(dot + 1);
  if (extension.empty() || extension.size() > kExtensionWidth) return false;
  for (char c : extension) {
    if (!IsNameChar(c)) return false;
  }
  return true;
}

// A blank in the expanded name stands for "no character here", and only "?" matches it; so "?"
// matches one character or none at the end of a part, "A?" matches "A" and "AB" but "A?B" does
// not match "AB". A mask without a dot has an all-blank extension and matches only names without
// one: "*" and "*." list the extensionless names, "*.*" lists every name.
bool MatchesMask(std::string_view name, std::string_view mask) {
  const auto expandedName = Expand(name);
  const auto expandedMask = Expand(mask);
  for (std::size_t i = 0; i < expandedName.size(); ++i) {
    if (expandedMask[i] != '?' && expandedMask[i] != expandedName[i]) return false;
  }
  return true;
}

}  // namespace sw
