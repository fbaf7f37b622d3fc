/*
 * Gathers the palette and colour commands into one table of labels and handlers, and runs the
 * command menu over it for the editor.
 */
#include "tools/ColorMenu.h"

#include "operations/ImageOperations.h"
#include "tools/PaletteColors.h"
#include "tools/PaletteFiles.h"

namespace sw {

const CommandMenu& ColorMenuCommands() {
  // The table is built on the first call and the same object is returned from then on. Each label
  // carries its number as plain text, so moving an entry means renumbering the labels by hand as
  // well.
  static const CommandMenu menu{22,
                                31,
                                25,
                                "      PALETTE AND COLOR      ",
                                {{" [1] Change a Palette Color", ChangePaletteColor},
                                 {" [2] Save Current Palette", SavePaletteFile},
                                 {" [3] Load Saved Palette", LoadPaletteFile},
                                 {" [4] Restore Default Palette", RestoreDefaultPalette},
                                 {" [5] Use Spritewerk. Palette", UseProgramPalette},
                                 {" [6] Replace an Image Color", ReplaceImageColor},
                                 {" [7] Inverse Current Image", InverseCurrentImage},
                                 {" [8] Inverse Program Colors", InverseProgramColors},
                                 {" [9] Change Color 15", ChangeColor15}}};
  return menu;
}

void ColorMenu(Editor& editor) {
  RunCommandMenu(editor, ColorMenuCommands());
}

}  // namespace sw
