/*
 * Checks DosKeyForPage against a table that pairs browser key names and modifier states with the
 * bytes a DOS keyboard read would give. One loop runs the table, so a new case needs just a new
 * row.
 */
#include <gtest/gtest.h>

#include <string>

#include "web/PageKeys.h"

namespace sw {
namespace {

// Builds the two-byte answer for a key without a character: a zero byte, then the scan code, so
// Extended(72) is a zero followed by 72. The count constructor is needed because a "\0" literal
// would be read as a C string and end before its first byte.
std::string Extended(int scanCode) {
  return std::string(1, '\0') + static_cast<char>(scanCode);
}

// The page names its keys as the browser does (KeyboardEvent.key); each gives what the window
// gives for the same key.
TEST(DosKeyForPage, GivesTheWindowsKeysForThePagesNames) {
  struct Case {
    const char* name;
    bool ctrl;
    bool shift;
    bool alt;
    // A std::string rather than a char pointer, so that the zero byte leading an extended key
    // takes part in the comparison.
    std::string dos;
  };
  const Case cases[] = {
      {"a", false, false, false, "a"},
      {"D", false, true, false, "D"},
      {" ", false, false, false, " "},
      {">", false, true, false, ">"},
      {"1", false, false, false, "1"},
      {"\xc3\xa9", false, false, false, ""},  // typed, but no DOS character: nothing
      {"Enter", false, false, false, "\r"},
      {"Escape", false, false, false, "\x1b"},
      {"Backspace", false, false, false, "\b"},
      {"Tab", false, true, false, Extended(15)},
      {"ArrowUp", false, false, false, Extended(72)},
      {"ArrowDown", false, false, false, Extended(80)},
      {"ArrowLeft", true, false, false, Extended(115)},
      {"ArrowRight", false, false, false, Extended(77)},
      {"PageUp", true, false, false, Extended(132)},
      {"PageDown", false, false, false, Extended(81)},
      {"Home", false, false, false, Extended(71)},
      {"End", true, false, false, Extended(117)},
      {"Insert", false, false, false, Extended(82)},
      {"Delete", false, false, false, Extended(83)},
      {"F1", false, false, false, Extended(59)},
      {"F10", false, false, false, Extended(68)},
      {"F11", false, false, false, Extended(133)},
      {"z", true, false, false, "\x1a"},
      {"Z", true, true, false, "\x1a"},
      {"y", true, false, false, "\x19"},
      {"a", true, false, false, ""},  // Ctrl with another letter types nothing
      {"a", false, false, true, ""},  // nor does Alt
      {"Shift", false, true, false, ""},
      {"Unidentified", false, false, false, ""},
  };
  for (const Case& c : cases) {
    // EXPECT_EQ lets the loop go on after a mismatch, and the key name tells which row failed.
    EXPECT_EQ(DosKeyForPage(c.name, c.ctrl, c.shift, c.alt), c.dos) << c.name;
  }
}

}  // namespace
}  // namespace sw
