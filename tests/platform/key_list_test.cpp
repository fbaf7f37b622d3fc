#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/KeyList.h"

namespace sw {
namespace {

// Every list: the editor's, the window's own and the page's own.
std::vector<KeyUse> AllEntries() {
  std::vector<KeyUse> all;
  for (std::span<const KeyUse> list : {EditorKeys(), WindowOwnKeys(), PageOwnKeys()})
    all.insert(all.end(), list.begin(), list.end());
  return all;
}

TEST(KeyList, EveryEntryHasKeysAndAUseThatTheManualPageCanTellApart) {
  ASSERT_FALSE(EditorKeys().empty());
  ASSERT_FALSE(WindowOwnKeys().empty());
  ASSERT_FALSE(PageOwnKeys().empty());
  for (const KeyUse& entry : AllEntries()) {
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
  std::vector<KeyUse> entries(EditorKeys().begin(), EditorKeys().end());
  entries.insert(entries.end(), WindowOwnKeys().begin(), WindowOwnKeys().end());
  for (const KeyUse& entry : entries) {
    ASSERT_TRUE(std::getline(text, line));
    ASSERT_EQ(line.rfind("  ", 0), 0u) << line;
    const std::size_t gap = line.find("  ", 2);
    ASSERT_NE(gap, std::string::npos) << line;
    EXPECT_EQ(line.substr(2, gap - 2), entry.keys);
    EXPECT_EQ(line.substr(line.find_first_not_of(' ', gap)), entry.use);
  }
  EXPECT_FALSE(std::getline(text, line));
}

// The keys and uses of some lists, one entry a line.
std::string Listed(std::initializer_list<std::span<const KeyUse>> lists) {
  std::string all;
  for (std::span<const KeyUse> list : lists) {
    for (const KeyUse& entry : list)
      all += std::string(entry.keys) + ": " + std::string(entry.use) + "\n";
  }
  return all;
}

TEST(KeyList, TheWindowsOwnKeysAndTheMovesOfGetAndPutAreListed) {
  const std::string all = Listed({EditorKeys(), WindowOwnKeys()});
  for (const char* needed :
       {"F1: ", "F12: ", "Shift+F12: ", "Alt+Enter: ", "Close box: quit as Q does",
        "Ctrl+Z, Ctrl+Y: ", "Mouse wheel: ", "leaving the slot empty",
        "leaving the active frame empty"}) {
    EXPECT_NE(all.find(needed), std::string::npos) << needed;
  }
}

TEST(KeyList, ThePagesOwnKeysAreItsOwnAndNoneOfTheWindows) {
  const std::string page = Listed({PageOwnKeys()});
  for (const char* needed : {"F1: ", "F12: download", "Shift+F12: ", "Closing the tab: ",
                             "drive C stays in this browser", "the page asks before"})
    EXPECT_NE(page.find(needed), std::string::npos) << needed;
  for (const char* windows :
       {"Alt+Enter", "title bar", "folder the editor started in", "Close box", "close box"})
    EXPECT_EQ(page.find(windows), std::string::npos) << windows;
  // Nothing the page says of the editor's own keys is said twice.
  const std::string editor = Listed({EditorKeys()});
  for (const KeyUse& entry : PageOwnKeys())
    EXPECT_EQ(editor.find(std::string(entry.keys) + ": "), std::string::npos) << entry.keys;
}

// A page has no close box and a window no tab: what closing does is each platform's own to say.
TEST(KeyList, TheEditorsKeysSayNothingOfClosingAWindowOrATab) {
  const std::string editor = Listed({EditorKeys()});
  EXPECT_NE(editor.find("Q: quit after \" Exit this program?\"\n"), std::string::npos) << editor;
  for (const char* platforms : {"close box", "Close box", "the tab"})
    EXPECT_EQ(editor.find(platforms), std::string::npos) << platforms;
}

}  // namespace
}  // namespace sw
