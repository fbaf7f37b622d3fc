#include "operations/EraseClearMenu.h"

namespace sw {

const CommandMenu& EraseClearMenuCommands() {
  // The erase commands are offered but do nothing yet.
  static const CommandMenu menu{
      30,
      26,
      13,
      "     ERASE && CLEAR     ",
      {{" [1] Erase Active Frame"}, {" [2] Clear Active Page"}, {" [3] Clear All Pages"}}};
  return menu;
}

void EraseClearMenu(Editor& editor) {
  RunCommandMenu(editor, EraseClearMenuCommands());
}

}  // namespace sw
