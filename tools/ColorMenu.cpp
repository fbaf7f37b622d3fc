#include "tools/ColorMenu.h"

#include "operations/ImageMenu.h"
#include "toolkit/Menus.h"

namespace sw {

void ColorMenu(Editor& editor) {
  switch (RunMenu(editor, ColorMenuLayout())) {
    case 6:
      ReplaceImageColor(editor);
      break;
    case 7:
      InverseCurrentImage(editor);
      break;
    default:
      // The palette commands and the palette files are not built yet.
      break;
  }
}

}  // namespace sw
