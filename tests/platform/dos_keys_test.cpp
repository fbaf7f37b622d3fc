/*
 * Pins down how host keys and typed text become the strings a DOS keyboard read returns. DosKeyFor
 * maps a named key with its Ctrl and Shift state to one character, to a zero character plus scan
 * code, or to an empty string when there is nothing to deliver. DosTextFor filters typed text down
 * to printable ASCII.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/DosKeys.h"

namespace sw {
namespace {

std::string Extended(int scanCode) {
  // The zero is added by count, because a string built from the literal "\0" would end before it
  // and come out empty.
  return std::string(1, '\0') + static_cast<char>(scanCode);
}

// Every key a platform names, alone and with Ctrl or Shift, gives what a DOS keyboard read gives.
TEST(DosKeyFor, GivesTheDosCodesOfEveryNamedKey) {
  struct Case {
    HostKey key;
    bool ctrl;
    bool shift;
    std::string dos;
  };
  // Ctrl with a letter gives its place in the alphabet: Z is 26, or 0x1a, and Y is 25. Without
  // Ctrl those two keys give nothing here.
  const Case cases[] = {
      {HostKey::Enter, false, false, "\r"},
      {HostKey::Escape, false, false, "\x1b"},
      {HostKey::Backspace, false, false, "\b"},
      {HostKey::Tab, false, false, "\t"},
      {HostKey::Tab, false, true, Extended(15)},
      {HostKey::Up, false, false, Extended(72)},
      {HostKey::Down, false, false, Extended(80)},
      {HostKey::Left, false, false, Extended(75)},
      {HostKey::Left, true, false, Extended(115)},
      {HostKey::Right, false, false, Extended(77)},
      {HostKey::Right, true, false, Extended(116)},
      {HostKey::PageUp, false, false, Extended(73)},
      {HostKey::PageUp, true, false, Extended(132)},
      {HostKey::PageDown, false, false, Extended(81)},
      {HostKey::PageDown, true, false, Extended(118)},
      {HostKey::Home, false, false, Extended(71)},
      {HostKey::Home, true, false, Extended(119)},
      {HostKey::End, false, false, Extended(79)},
      {HostKey::End, true, false, Extended(117)},
      {HostKey::Insert, false, false, Extended(82)},
      {HostKey::Delete, false, false, Extended(83)},
      {HostKey::F1, false, false, Extended(59)},
      {HostKey::F10, false, false, Extended(68)},
      {HostKey::F11, false, false, Extended(133)},
      {HostKey::F12, false, false, Extended(134)},
      {HostKey::LetterZ, true, false, "\x1a"},
      {HostKey::LetterY, true, false, "\x19"},
      {HostKey::LetterZ, false, false, ""},
      {HostKey::LetterY, false, true, ""},
      {HostKey::Other, false, false, ""},
      {HostKey::Other, true, true, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DosKeyFor(c.key, c.ctrl, c.shift), c.dos)
        << "key " << static_cast<int>(c.key) << " ctrl " << c.ctrl << " shift " << c.shift;
  }
}

TEST(DosTextFor, KeepsPrintableAsciiOnly) {
  EXPECT_EQ(DosTextFor("a Z~"), "a Z~");
  // The first two bytes are one accented letter in UTF-8; both are dropped, as are delete (0x7f)
  // and the control character 0x1f.
  EXPECT_EQ(DosTextFor("\xc3\xa9x\x7f\x1f"), "x");
  EXPECT_EQ(DosTextFor(""), "");
}

}  // namespace
}  // namespace sw
