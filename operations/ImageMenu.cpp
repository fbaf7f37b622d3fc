#include "operations/ImageMenu.h"

#include "toolkit/Menus.h"

namespace sw {

void ManipulateImageMenu(Editor& editor) {
  switch (RunMenu(editor, ImageMenuLayout())) {
    case 1:
      HorizontalFlip(editor);
      break;
    case 2:
      VerticalFlip(editor);
      break;
    case 3:
      FlopImage(editor);
      break;
    case 4:
      MoveImage(editor);
      break;
    case 5:
      RotateImage(editor, RotateDirection::Right);
      break;
    case 6:
      RotateImage(editor, RotateDirection::Left);
      break;
    case 7:
      ReplaceImageColor(editor);
      break;
    case 8:
      InverseCurrentImage(editor);
      break;
    case 9:
      // The untitled last item is a quick way back to plain dots.
      editor.DrawMode = 0;
      break;
    default:
      break;
  }
}

}  // namespace sw
