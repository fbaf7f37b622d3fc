#include "operations/BlockGraphicsMenu.h"

namespace sw {

const CommandMenu& BlockGraphicsMenuCommands() {
  // The block commands are offered but do nothing yet.
  static const CommandMenu menu{54,
                                27,
                                15,
                                " BLOCK GRAPHIC FUNCTIONS ",
                                {{" [1] Block Erase"},
                                 {" [2] Cut and Paste"},
                                 {" [3] Copy and Stamp"},
                                 {" [4] Add Text Characters"}}};
  return menu;
}

void BlockGraphicsMenu(Editor& editor) {
  RunCommandMenu(editor, BlockGraphicsMenuCommands());
}

}  // namespace sw
