#include "shell/Dispatch.h"

#include <string>

#include "core/Cursor.h"
#include "core/DragPaint.h"
#include "core/FrameStore.h"
#include "files/DiskMenu.h"
#include "operations/FrameMenus.h"
#include "operations/ImageMenu.h"
#include "toolkit/Menus.h"
#include "toolkit/Prompts.h"
#include "tools/ColorMenu.h"
#include "tools/ShapeMenu.h"

namespace sw {
namespace {

void StepColourDown(Editor& editor) {
  if (editor.CurrentColor - 1 >= 0) SetCurrentColor(editor, editor.CurrentColor - 1);
}

void StepColourUp(Editor& editor) {
  if (editor.CurrentColor + 1 <= 15) SetCurrentColor(editor, editor.CurrentColor + 1);
}

// Only the main loop turns pages with these keys: the cursor steps are shared with the point
// pick, which ignores the page keys.
void HandleExtendedKey(Editor& editor, int scanCode) {
  if (scanCode == 73) {
    PreviousPage(editor);
  } else if (scanCode == 81) {
    NextPage(editor);
  } else {
    MoveCursorByKey(editor, scanCode);
  }
}

// The labels' areas meet on the two-pixel separators of the bar: each runs from the right pixel
// of the separator before it to the left pixel of the one after it.
void ClickCommandBar(Editor& editor, int x) {
  if (x < 52) {
    DiskMenu(editor);
  } else if (x <= 107) {
    ModeMenu(editor);
  } else if (x <= 171) {
    ShapeMenu(editor);
  } else if (x <= 235) {
    ColorMenu(editor);
  } else if (x <= 299) {
    EraseMenu(editor);
  } else if (x <= 363) {
    ManipulateImageMenu(editor);
  } else if (x <= 427) {
    FrameMenu(editor);
  } else if (x <= 491) {
    BlockMenu(editor);
  } else if (x <= 547) {
    ConfirmExit(editor);
  }
}

void ClickButtonBar(Editor& editor, int x) {
  if (x >= 300 && x <= 391) {
    GetFrame(editor);
  } else if (x >= 392 && x <= 487) {
    PutFrame(editor);
  } else if (x >= 488 && x <= 543) {
    PreviousPage(editor);
  } else if (x >= 544 && x <= 599) {
    NextPage(editor);
  } else if (x >= 600 && x <= 631) {
    // The erase button waits for the erase of the active frame, which is not built yet.
  }
}

}  // namespace

void HandleKey(Editor& editor) {
  const std::string key = editor.keyboard.ReadKey();
  if (key.empty()) return;
  if (key.size() == 2 && key[0] == '\0') {
    HandleExtendedKey(editor, static_cast<unsigned char>(key[1]));
    return;
  }
  switch (key[0]) {
    case 'D':
    case 'd':
      DiskMenu(editor);
      break;
    case 'M':
    case 'm':
      ModeMenu(editor);
      break;
    case 'S':
    case 's':
      ShapeMenu(editor);
      break;
    case 'C':
    case 'c':
      ColorMenu(editor);
      break;
    case 'E':
    case 'e':
      EraseMenu(editor);
      break;
    case 'I':
    case 'i':
      ManipulateImageMenu(editor);
      break;
    case 'F':
    case 'f':
      FrameMenu(editor);
      break;
    case 'B':
    case 'b':
      BlockMenu(editor);
      break;
    case 'Q':
    case 'q':
      ConfirmExit(editor);
      break;
    case 'G':
    case 'g':
      GetFrame(editor);
      break;
    case 'P':
    case 'p':
      PutFrame(editor);
      break;
    case 8:
      // Backspace waits for the erase of the active frame, which is not built yet.
      break;
    case '<':
    case ',':
      StepColourDown(editor);
      break;
    case '>':
    case '.':
      StepColourUp(editor);
      break;
    default:
      break;
  }
}

// Only the position of each button's last press counts, so several presses between two passes
// act once; only the left button held in the edit grid drags, painting dots.
void HandleMouse(Editor& editor) {
  const ButtonPress right = ButtonPresses(editor, 1);
  if (right.presses > 0 && InEditGrid(editor, right.x, right.y)) {
    MoveCursorToPixel(editor, right.x, right.y);
  }

  const ButtonPress left = ButtonPresses(editor, 0);
  if (left.presses <= 0) return;
  const int x = left.x;
  const int y = left.y;
  if (InEditGrid(editor, x, y)) {
    MoveCursorToPixel(editor, x, y);
    if (editor.CursorX <= editor.FrameWidth && editor.CursorY <= editor.FrameHeight) {
      DrawAtCursor(editor);
      PaintWhileDragging(editor);
    }
  } else if (x > 364 && x < 636 && y > 156 && y < 193) {
    SetCurrentColor(editor, (x - 364) / 17);
  } else if (x > 300 && x < 353 && y > 156 && y < 193) {
    PutFrame(editor);
  } else if (y > 202) {
    GetFrame(editor);
  } else if (y < 9) {
    ClickCommandBar(editor, x);
  } else if (y > 103 && y < 112 && x > 292) {
    ClickButtonBar(editor, x);
  } else if (y > 133 && y < 148 && x > 398 && x < 426) {
    StepColourDown(editor);
  } else if (y > 133 && y < 148 && x > 572 && x < 602) {
    StepColourUp(editor);
  }
}

void ModeMenu(Editor& editor) {
  const int item = RunMenu(editor, ModeMenuLayout());
  if (item >= 1 && item <= 3) editor.DrawMode = item - 1;
}

}  // namespace sw
