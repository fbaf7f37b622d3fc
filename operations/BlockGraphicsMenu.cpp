/*
 * Ties the four block commands to the lines of a pop-up menu, which the shared menu runner shows
 * and carries out.
 */
#include "operations/BlockGraphicsMenu.h"

#include "operations/BlockGraphics.h"
#include "operations/BlockText.h"

namespace sw {

const CommandMenu& BlockGraphicsMenuCommands() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const CommandMenu menu{54,
                                27,
                                15,
                                " BLOCK GRAPHIC FUNCTIONS ",
                                {{" [1] Block Erase", BlockErase},
                                 {" [2] Cut and Paste", CutAndPaste},
                                 {" [3] Copy and Stamp", CopyAndStamp},
                                 {" [4] Add Text Characters", AddTextCharacters}}};
  return menu;
}

void BlockGraphicsMenu(Editor& editor) {
  RunCommandMenu(editor, BlockGraphicsMenuCommands());
}

}  // namespace sw
