#include "operations/FrameMenus.h"

#include "toolkit/Menus.h"

namespace sw {

// The erase, frame and block commands are not built yet: their menus open and close, and a
// choice does nothing.
void EraseMenu(Editor& editor) {
  RunMenu(editor, EraseMenuLayout());
}

void FrameMenu(Editor& editor) {
  RunMenu(editor, FrameMenuLayout());
}

void BlockMenu(Editor& editor) {
  RunMenu(editor, BlockMenuLayout());
}

}  // namespace sw
