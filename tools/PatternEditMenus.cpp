/*
 * Holds the three reduced menus of the pattern edit mode and the mode's banner. Each menu is a
 * constant list of texts and commands, which a small wrapper passes to RunCommandMenu; the mode's
 * key table and command bar name those wrappers.
 */
#include "tools/PatternEditMenus.h"

#include "core/MainScreen.h"
#include "operations/EraseFrames.h"
#include "operations/FrameCopies.h"
#include "tools/Shapes.h"

namespace sw {

// Repeats the first four entries of ShapeMenuCommands. CreateFillPatterns is left out, so this
// menu cannot start the mode again from inside itself.
const CommandMenu& PatternEditShapeMenuCommands() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The third number is twice the count of entries plus seven, 15 for these four; it has to
  // keep step when an entry is added.
  static const CommandMenu menu{14,
                                28,
                                15,
                                "     SHAPES AND FILLS     ",
                                {{" [1] Make a Circle", MakeCircle},
                                 {" [2] Make a Rectangle", MakeRectangle},
                                 {" [3] Make an Elipse", MakeEllipse},
                                 {" [4] Solid Color Fill", SolidColorFill}}};
  return menu;
}

const CommandMenu& PatternEditEraseMenuCommands() {
  static const CommandMenu menu{
      30,
      26,
      11,
      "     ERASE && CLEAR     ",
      {{" [1] Erase Active Frame", EraseActiveFrame}, {" [2] Clear Active Page", ClearActivePage}}};
  return menu;
}

const CommandMenu& PatternEditFramesMenuCommands() {
  static const CommandMenu menu{46,
                                23,
                                13,
                                "  MANIPULATE FRAMES  ",
                                {{" [1] Duplicate Frame", DuplicateFrame},
                                 {" [2] Exchange Frames", ExchangeFrames},
                                 {" [3] Overlay Frames", OverlayFrames}}};
  return menu;
}

void PatternEditShapeMenu(Editor& editor) {
  RunCommandMenu(editor, PatternEditShapeMenuCommands());
}

void PatternEditEraseMenu(Editor& editor) {
  RunCommandMenu(editor, PatternEditEraseMenuCommands());
}

void PatternEditFramesMenu(Editor& editor) {
  RunCommandMenu(editor, PatternEditFramesMenuCommands());
}

// EnterPatternEdit calls this once the board is drawn; later calls come through the mode's banner
// member.
void ShowPatternEditBanner(Editor& editor) {
  ShowPrompt(editor, {"Pattern Edit: Use the Spritewerk's", "image editing features to create your",
                      "custom pattern fills. All menu options",
                      "and editing features work as before.", "Press [Esc] to exit Pattern Edit."});
}

}  // namespace sw
