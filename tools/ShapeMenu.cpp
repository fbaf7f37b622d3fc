#include "tools/ShapeMenu.h"

#include "toolkit/Menus.h"

namespace sw {

void ShapeMenu(Editor& editor) {
  switch (RunMenu(editor, ShapeMenuLayout())) {
    case 1:
      MakeCircle(editor);
      break;
    case 2:
      MakeRectangle(editor);
      break;
    case 3:
      MakeEllipse(editor);
      break;
    case 4:
      SolidColorFill(editor);
      break;
    default:
      // The pattern fills and the pattern files and editor are not built yet.
      break;
  }
}

}  // namespace sw
