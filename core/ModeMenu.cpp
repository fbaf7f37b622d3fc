/*
 * Offers three ways of drawing as a menu whose entries store 0, 1 or 2 in DrawMode. The choosers
 * print nothing: in a mode with showsDrawMode set, RunModePass notices the changed number and
 * calls ShowDrawMode to update the prompt.
 */
#include "core/ModeMenu.h"

namespace sw {

const CommandMenu& ModeMenuCommands() {
  static const CommandMenu menu{7,
                                28,
                                13,
                                "     DRAW MODE SELECT     ",
                                {{" [1] Dot Drawing Mode", ChooseDotMode},
                                 {" [2] Line Drawing Mode", ChooseLineMode},
                                 {" [3] Continuous Line Mode", ChooseContinuousLineMode}}};
  return menu;
}

void ModeMenu(Editor& editor) {
  RunCommandMenu(editor, ModeMenuCommands());
}

void ChooseDotMode(Editor& editor) {
  editor.DrawMode = 0;
}

void ChooseLineMode(Editor& editor) {
  editor.DrawMode = 1;
}

void ChooseContinuousLineMode(Editor& editor) {
  editor.DrawMode = 2;
}

}  // namespace sw
