/*
 * Checks that a menu's declared entries become its printed layout and that a typed key runs the
 * command declared with that entry. Each key gets its own rig, and the colour left in the editor
 * shows which command ran.
 */
#include <gtest/gtest.h>

#include "core/CommandMenu.h"
#include "tests/support/TestSupport.h"

namespace sw::test {
namespace {

void MarkOne(Editor& editor) {
  editor.CurrentColor = 1;
}

void MarkThree(Editor& editor) {
  editor.CurrentColor = 3;
}

// Item 2 has no command yet and item 4 no text: it is offered but not printed.
const CommandMenu& TestMenu() {
  static const CommandMenu menu{
      1,
      20,
      13,
      "      TEST MENU     ",
      {{" [1] One", MarkOne}, {" [2] Two"}, {" [3] Three", MarkThree}, {"", MarkOne}}};
  return menu;
}

TEST(CommandMenu, LaysOutTheTextsAndOffersEveryItem) {
  const MenuLayout& layout = TestMenu().Layout();
  EXPECT_EQ(layout.items, (std::vector<std::string>{" [1] One", " [2] Two", " [3] Three"}));
  // Four declared items give 5, one more than the highest choice; the textless fourth counts
  // although it is absent from the list.
  EXPECT_EQ(layout.count, 5);
  EXPECT_EQ(TestMenu().CommandOf(0), nullptr);
  EXPECT_EQ(TestMenu().CommandOf(5), nullptr);
}

TEST(RunCommandMenu, RunsTheCommandDeclaredWithTheChosenItem) {
  struct Case {
    const char* key;
    int item;
    int colorAfter;  // 8 when nothing ran
  };
  // Key 4 leaves colour 1 because that item shares its command with item 1; 0 and Esc both return
  // item 0.
  const Case cases[] = {{"1", 1, 1}, {"2", 2, 8}, {"3", 3, 3},
                        {"4", 4, 1}, {"0", 0, 8}, {"\x1b", 0, 8}};
  for (const Case& c : cases) {
    TestRig rig;
    rig.editor->CurrentColor = 8;
    rig.Key(c.key);
    int item = -1;
    ASSERT_TRUE(rig.Run([&] { item = RunCommandMenu(*rig.editor, TestMenu()); })) << c.key;
    EXPECT_EQ(item, c.item) << c.key;
    EXPECT_EQ(rig.editor->CurrentColor, c.colorAfter) << c.key;
  }
}

}  // namespace
}  // namespace sw::test
