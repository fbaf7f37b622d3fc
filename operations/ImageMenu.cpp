#include "operations/ImageMenu.h"

#include "core/ModeMenu.h"
#include "operations/ImageOperations.h"

namespace sw {

const CommandMenu& ImageMenuCommands() {
  // Item 9 has no text: it is reached with the key 9 or a click on the window's bottom frame row
  // or the row below it, which the item rows of MenuSelect cover, and is a quick way back to plain
  // dots.
  static const CommandMenu menu{38,
                                30,
                                23,
                                "      MANIPULATE IMAGE      ",
                                {{" [1] Horizontal Flip", HorizontalFlip},
                                 {" [2] Vertical Flip (Invert)", VerticalFlip},
                                 {" [3] Flop Image (Hor & Ver)", FlopImage},
                                 {" [4] Move (Shift) Image", MoveImage},
                                 {" [5] Rotate Image Right", RotateImageRight},
                                 {" [6] Rotate Image Left", RotateImageLeft},
                                 {" [7] Replace an Image Color", ReplaceImageColor},
                                 {" [8] Inverse Current Image", InverseCurrentImage},
                                 {"", ChooseDotMode}}};
  return menu;
}

void ManipulateImageMenu(Editor& editor) {
  RunCommandMenu(editor, ImageMenuCommands());
}

}  // namespace sw
