#include "tools/PatternEditDispatch.h"

#include <string>

#include "core/CommandMenu.h"
#include "core/Cursor.h"
#include "core/DragPaint.h"
#include "core/FrameStore.h"
#include "core/ModeMenu.h"
#include "core/ScreenRegions.h"
#include "operations/BlockGraphicsMenu.h"
#include "operations/EraseFrames.h"
#include "operations/ImageMenu.h"
#include "toolkit/Prompts.h"
#include "tools/ColorMenu.h"
#include "tools/PatternEditMenus.h"

namespace sw {
namespace {

constexpr int kScanPageUp = 73;
constexpr int kScanPageDown = 81;

// A command of the mode and whether the banner is shown again once it has finished: the commands
// that print their own prompts leave the drawing-mode label behind them.
struct ModeCommand {
  Command command = nullptr;
  bool banner = false;
};

void AskQuit(Editor& editor) {
  ConfirmExit(editor);
}

// The command of each command-bar field, in the order of CommandBarField. The Disk field does
// nothing here, and "[Esc] Abort" is tested on its own (from its second pixel column).
constexpr ModeCommand kCommandBarCommands[kCommandBarFieldCount] = {{},
                                                                    {ModeMenu, true},
                                                                    {PatternEditShapeMenu, true},
                                                                    {ColorMenu, true},
                                                                    {PatternEditEraseMenu, true},
                                                                    {ManipulateImageMenu, true},
                                                                    {PatternEditFramesMenu, true},
                                                                    {BlockGraphicsMenu, true},
                                                                    {AskQuit, false},
                                                                    {}};

// The ordinary keys; letters in both cases. D is not among them.
struct KeyCommand {
  std::string_view keys;
  ModeCommand command;
};
constexpr KeyCommand kKeyCommands[] = {{"Mm", {ModeMenu, true}},
                                       {"Ss", {PatternEditShapeMenu, true}},
                                       {"Cc", {ColorMenu, true}},
                                       {"Ee", {PatternEditEraseMenu, true}},
                                       {"Ii", {ManipulateImageMenu, true}},
                                       {"Ff", {PatternEditFramesMenu, true}},
                                       {"Bb", {BlockGraphicsMenu, true}},
                                       {"Qq", {AskQuit, false}},
                                       {"Gg", {GetFrame, true}},
                                       {"Pp", {PutFrame, true}},
                                       {"\b", {EraseActiveFrame, false}},
                                       {"\x1b", {LeavePatternEditMode, false}},
                                       {"<,", {StepColourDown, false}},
                                       {">.", {StepColourUp, false}}};

// The buttons of the button bar; the page buttons do nothing here.
struct ButtonCommand {
  ScreenBox button;
  ModeCommand command;
};
constexpr ButtonCommand kButtonBarCommands[] = {{kGetFrameButton, {GetFrame, true}},
                                                {kPutFrameButton, {PutFrame, true}},
                                                {kPageUpButton, {}},
                                                {kPageDownButton, {}},
                                                {kEraseFrameButton, {EraseActiveFrame, false}}};

void Run(Editor& editor, const ModeCommand& command) {
  if (command.command == nullptr) return;
  command.command(editor);
  // A confirmed quit has cleared the screen for good.
  if (command.banner && !editor.QuitRequested) ShowPatternEditBanner(editor);
}

void ClickCommandBar(Editor& editor, int x, int y) {
  if (kAbortCorner.Contains(x, y)) {
    LeavePatternEditMode(editor);
    return;
  }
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

void LeavePatternEditMode(Editor& editor) {
  editor.PatternEditActive = 0;
}

void DispatchPatternEditKey(Editor& editor, std::string_view key) {
  if (key.empty()) return;
  if (key.size() == 2 && key[0] == '\0') {
    const int scanCode = static_cast<unsigned char>(key[1]);
    if (scanCode != kScanPageUp && scanCode != kScanPageDown) MoveCursorByKey(editor, scanCode);
    return;
  }
  for (const KeyCommand& entry : kKeyCommands) {
    if (entry.keys.find(key[0]) != std::string_view::npos) {
      Run(editor, entry.command);
      return;
    }
  }
}

void HandlePatternEditKey(Editor& editor) {
  const std::string key = editor.keyboard.ReadKey();
  DispatchPatternEditKey(editor, key);
}

void HandlePatternEditMouse(Editor& editor) {
  const ButtonPress right = ButtonPresses(editor, 1);
  if (right.presses > 0 && InEditGrid(editor, right.x, right.y)) {
    MoveCursorToPixel(editor, right.x, right.y);
  }

  const ButtonPress left = ButtonPresses(editor, 0);
  if (left.presses <= 0) return;
  const int x = left.x;
  const int y = left.y;
  if (InEditGrid(editor, x, y)) {
    DrawAtPress(editor, x, y);
  } else if (kPaletteClick.Contains(x, y)) {
    SetCurrentColor(editor, SwatchAt(x));
  } else if (kActualSizeClick.Contains(x, y)) {
    Run(editor, {PutFrame, true});
  } else if (y > kStorageArea.y1) {
    Run(editor, {GetFrame, true});
  } else if (y <= kCommandBar.y2) {
    ClickCommandBar(editor, x, y);
  } else if (kButtonBarClick.Contains(x, y)) {
    ClickButtonBar(editor, x, y);
  } else if (kColorDownClick.Contains(x, y)) {
    StepColourDown(editor);
  } else if (kColorUpClick.Contains(x, y)) {
    StepColourUp(editor);
  }
}

}  // namespace sw
