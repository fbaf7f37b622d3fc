#include "tools/ColorMenu.h"

#include "operations/ImageOperations.h"

namespace sw {

const CommandMenu& ColorMenuCommands() {
  // The palette commands and the palette files are offered but do nothing yet.
  static const CommandMenu menu{22,
                                31,
                                25,
                                "      PALETTE AND COLOR      ",
                                {{" [1] Change a Palette Color"},
                                 {" [2] Save Current Palette"},
                                 {" [3] Load Saved Palette"},
                                 {" [4] Restore Default Palette"},
                                 {" [5] Use Spritewerk. Palette"},
                                 {" [6] Replace an Image Color", ReplaceImageColor},
                                 {" [7] Inverse Current Image", InverseCurrentImage},
                                 {" [8] Inverse Program Colors"},
                                 {" [9] Change Color 15"}}};
  return menu;
}

void ColorMenu(Editor& editor) {
  RunCommandMenu(editor, ColorMenuCommands());
}

}  // namespace sw
