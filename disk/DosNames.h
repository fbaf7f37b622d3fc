#pragma once

#include <string>
#include <string_view>

namespace sw {

// Names as a DOS program sees them: ASCII, upper case, eight characters, a dot and three more.

// ASCII upper case; other bytes are left alone.
char UpperChar(char c);
std::string UpperName(std::string_view name);
// True when the two names are the same but for ASCII case.
bool SameName(std::string_view a, std::string_view b);

// True when `name` is a short name a DOS directory could hold: 1 to 8 name characters, then
// optionally a dot and 1 to 3 extension characters, each a letter, a digit or one of
// ! # $ % & ' ( ) - @ ^ _ ` { } ~. Letters of either case pass; the caller upper-cases them.
bool IsShortName(std::string_view name);

// True when the short name matches the wildcard mask, without regard to case.
bool MatchesMask(std::string_view name, std::string_view mask);

}  // namespace sw
