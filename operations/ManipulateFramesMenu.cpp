#include "operations/ManipulateFramesMenu.h"

namespace sw {

const CommandMenu& ManipulateFramesMenuCommands() {
  // The frame operations are offered but do nothing yet.
  static const CommandMenu menu{46,
                                23,
                                17,
                                "  MANIPULATE FRAMES  ",
                                {{" [1] Animate Frames"},
                                 {" [2] Duplicate Frame"},
                                 {" [3] Exchange Frames"},
                                 {" [4] Overlay Frames"},
                                 {" [5] Resize Frames"}}};
  return menu;
}

void ManipulateFramesMenu(Editor& editor) {
  RunCommandMenu(editor, ManipulateFramesMenuCommands());
}

}  // namespace sw
