/*
 * Pairs the label of each frame command with the function that carries it out, and passes that
 * table to RunCommandMenu together with the editor.
 */
#include "operations/ManipulateFramesMenu.h"

#include "operations/AnimateFrames.h"
#include "operations/FrameCopies.h"
#include "operations/ResizeFrames.h"

namespace sw {

const CommandMenu& ManipulateFramesMenuCommands() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and repeated calls give the same object.
  static const CommandMenu menu{46,
                                23,
                                17,
                                "  MANIPULATE FRAMES  ",
                                {{" [1] Animate Frames", AnimateFrames},
                                 {" [2] Duplicate Frame", DuplicateFrame},
                                 {" [3] Exchange Frames", ExchangeFrames},
                                 {" [4] Overlay Frames", OverlayFrames},
                                 {" [5] Resize Frames", ResizeFrames}}};
  return menu;
}

void ManipulateFramesMenu(Editor& editor) {
  RunCommandMenu(editor, ManipulateFramesMenuCommands());
}

}  // namespace sw
