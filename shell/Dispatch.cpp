#include "shell/Dispatch.h"

#include <string>
#include <string_view>

#include "core/CommandMenu.h"
#include "core/Cursor.h"
#include "core/DragPaint.h"
#include "core/FrameStore.h"
#include "core/ModeMenu.h"
#include "core/ScreenRegions.h"
#include "core/UndoRedo.h"
#include "files/DiskMenu.h"
#include "operations/BlockGraphicsMenu.h"
#include "operations/EraseClearMenu.h"
#include "operations/EraseFrames.h"
#include "operations/ImageMenu.h"
#include "operations/ManipulateFramesMenu.h"
#include "toolkit/Prompts.h"
#include "tools/ColorMenu.h"
#include "tools/ShapeMenu.h"

namespace sw {
namespace {

void Quit(Editor& editor) {
  ConfirmExit(editor);
}

// The command of each command-bar field, in the order of CommandBarField; "[Esc] Abort" has none.
constexpr Command kCommandBarCommands[kCommandBarFieldCount] = {DiskMenu,
                                                                ModeMenu,
                                                                ShapeMenu,
                                                                ColorMenu,
                                                                EraseClearMenu,
                                                                ManipulateImageMenu,
                                                                ManipulateFramesMenu,
                                                                BlockGraphicsMenu,
                                                                Quit,
                                                                nullptr};

// The ordinary keys and the commands they run; letters in both cases.
struct KeyCommand {
  std::string_view keys;
  Command command;
};
constexpr KeyCommand kKeyCommands[] = {{"Dd", DiskMenu},
                                       {"Mm", ModeMenu},
                                       {"Ss", ShapeMenu},
                                       {"Cc", ColorMenu},
                                       {"Ee", EraseClearMenu},
                                       {"Ii", ManipulateImageMenu},
                                       {"Ff", ManipulateFramesMenu},
                                       {"Bb", BlockGraphicsMenu},
                                       {"Qq", Quit},
                                       {"Gg", GetFrame},
                                       {"Pp", PutFrame},
                                       {"\b", EraseActiveFrame},
                                       {"<,", StepColourDown},
                                       {">.", StepColourUp}};

// The buttons of the button bar.
struct ButtonCommand {
  ScreenBox button;
  Command command;
};
constexpr ButtonCommand kButtonBarCommands[] = {{kGetFrameButton, GetFrame},
                                                {kPutFrameButton, PutFrame},
                                                {kPageUpButton, PreviousPage},
                                                {kPageDownButton, NextPage},
                                                {kEraseFrameButton, EraseActiveFrame}};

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

void Run(Editor& editor, Command command) {
  if (command != nullptr) RunAsStep(editor, [&] { command(editor); });
}

void ClickCommandBar(Editor& editor, int x) {
  Run(editor, kCommandBarCommands[static_cast<int>(CommandBarFieldAt(x))]);
}

void ClickButtonBar(Editor& editor, int x, int y) {
  for (const ButtonCommand& entry : kButtonBarCommands) {
    if (entry.button.Contains(x, y)) {
      Run(editor, entry.command);
      return;
    }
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
  // Undo and redo change the work but are no steps of their own.
  if (key[0] == kUndoKey) {
    UndoChange(editor);
    return;
  }
  if (key[0] == kRedoKey) {
    RedoChange(editor);
    return;
  }
  for (const KeyCommand& entry : kKeyCommands) {
    if (entry.keys.find(key[0]) != std::string_view::npos) {
      Run(editor, entry.command);
      return;
    }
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
    RunAsStep(editor, [&] { DrawAtPress(editor, x, y); });
  } else if (kPaletteClick.Contains(x, y)) {
    SetCurrentColor(editor, SwatchAt(x));
  } else if (kActualSizeClick.Contains(x, y)) {
    Run(editor, PutFrame);
  } else if (y > kStorageArea.y1) {
    Run(editor, GetFrame);
  } else if (y <= kCommandBar.y2) {
    ClickCommandBar(editor, x);
  } else if (kButtonBarClick.Contains(x, y)) {
    ClickButtonBar(editor, x, y);
  } else if (kColorDownClick.Contains(x, y)) {
    StepColourDown(editor);
  } else if (kColorUpClick.Contains(x, y)) {
    StepColourUp(editor);
  }
}

}  // namespace sw
