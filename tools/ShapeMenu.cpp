/*
 * Ties the nine entries of the Shape menu to their commands and runs them through RunCommandMenu.
 * The commands come from four places: shapes and solid fill, the two pattern fills, pattern files
 * and the pattern edit mode.
 */
#include "tools/ShapeMenu.h"

#include "tools/PaletteFiles.h"
#include "tools/PatternEditMode.h"
#include "tools/PatternFill.h"
#include "tools/Shapes.h"

namespace sw {

// PatternEditShapeMenuCommands repeats the first four entries with the same texts and numbers, so
// a change to one of them belongs in both lists.
const CommandMenu& ShapeMenuCommands() {
  static const CommandMenu menu{14,
                                28,
                                25,
                                "     SHAPES AND FILLS     ",
                                {{" [1] Make a Circle", MakeCircle},
                                 {" [2] Make a Rectangle", MakeRectangle},
                                 {" [3] Make an Elipse", MakeEllipse},
                                 {" [4] Solid Color Fill", SolidColorFill},
                                 {" [5] User Pattern Fill", UserPatternFill},
                                 {" [6] Load Fill Patterns", LoadPatternFile},
                                 {" [7] Save Fill Patterns", SavePatternFile},
                                 {" [8] Create Fill Patterns", CreateFillPatterns},
                                 {" [9] S. W. Pattern Fill", LibraryPatternFill}}};
  return menu;
}

void ShapeMenu(Editor& editor) {
  RunCommandMenu(editor, ShapeMenuCommands());
}

}  // namespace sw
