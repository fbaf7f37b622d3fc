/*
 * Pairs each erase command's label with the function that carries it out, in one table that the
 * menu runner receives.
 */
#include "operations/EraseClearMenu.h"

#include "operations/EraseFrames.h"

namespace sw {

const CommandMenu& EraseClearMenuCommands() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const CommandMenu menu{30,
                                26,
                                13,
                                "     ERASE && CLEAR     ",
                                {{" [1] Erase Active Frame", EraseActiveFrame},
                                 {" [2] Clear Active Page", ClearActivePage},
                                 {" [3] Clear All Pages", ClearAllPages}}};
  return menu;
}

void EraseClearMenu(Editor& editor) {
  RunCommandMenu(editor, EraseClearMenuCommands());
}

}  // namespace sw
