#include <gtest/gtest.h>

#include <sstream>

#include "platform/KeyList.h"

namespace sw {
namespace {

TEST(KeyList, EveryEntryHasKeysAndAUseThatTheManualPageCanTellApart) {
  ASSERT_FALSE(EditorKeys().empty());
  for (const KeyUse& entry : EditorKeys()) {
    SCOPED_TRACE(std::string(entry.keys));
    EXPECT_FALSE(entry.keys.empty());
    EXPECT_FALSE(entry.use.empty());
    // Two blanks in a row would end the keys early where --keys is read back.
    EXPECT_EQ(entry.keys.find("  "), std::string_view::npos);
    EXPECT_NE(entry.keys.front(), ' ');
    EXPECT_NE(entry.keys.back(), ' ');
    EXPECT_NE(entry.use.back(), '.');
  }
}

TEST(KeyList, KeysPrintsAHeadingThenEachEntryOnALineOfItsOwn) {
  std::istringstream text(KeyListText());
  std::string line;
  ASSERT_TRUE(std::getline(text, line));
  EXPECT_EQ(line, "Keys and the mouse in the editor's window (F1 there shows them too):");
  for (const KeyUse& entry : EditorKeys()) {
    ASSERT_TRUE(std::getline(text, line));
    ASSERT_EQ(line.rfind("  ", 0), 0u) << line;
    const std::size_t gap = line.find("  ", 2);
    ASSERT_NE(gap, std::string::npos) << line;
    EXPECT_EQ(line.substr(2, gap - 2), entry.keys);
    EXPECT_EQ(line.substr(line.find_first_not_of(' ', gap)), entry.use);
  }
  EXPECT_FALSE(std::getline(text, line));
}

TEST(KeyList, TheWindowsOwnKeysAndTheMovesOfGetAndPutAreListed) {
  std::string all;
  for (const KeyUse& entry : EditorKeys())
    all += std::string(entry.keys) + ": " + std::string(entry.use) + "\n";
  for (const char* needed :
       {"F1: ", "F12: ", "Shift+F12: ", "Alt+Enter: ", "Ctrl+Z, Ctrl+Y: ", "Mouse wheel: ",
        "leaving the slot empty", "leaving the active frame empty"}) {
    EXPECT_NE(all.find(needed), std::string::npos) << needed;
  }
}

}  // namespace
}  // namespace sw
