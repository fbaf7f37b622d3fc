/*
 * Runs an input loop one pass at a time, taking the commands from a Mode table so that the same
 * code serves different modes. RunModePass blinks the cursor, hands one key to DispatchModeKey and
 * then lets HandleModeMouse sort the button presses by region. Commands found in the table go
 * through RunModeCommand, which applies their RunAs. A command can end the mode or request a quit,
 * so the pass checks for both between its stages.
 */
#include "core/Mode.h"

#include <string>

#include "core/Cursor.h"
#include "core/DragPaint.h"
#include "core/MainScreen.h"
#include "core/UndoRedo.h"
#include "toolkit/InputLoop.h"
#include "toolkit/Prompts.h"

namespace sw {
namespace {

// Same order as BarButton, because the index of the box that was hit also picks the command: a
// press in kPageUpButton stops at b = 2 and runs buttonBar[2], the PageUp entry.
constexpr ScreenBox kBarButtons[kBarButtonCount] = {kGetFrameButton, kPutFrameButton, kPageUpButton,
                                                    kPageDownButton, kEraseFrameButton};

void ClickCommandBar(Editor& editor, const Mode& mode, int x, int y) {
  if (mode.abortCorner.command != nullptr && kAbortCorner.Contains(x, y)) {
    RunModeCommand(editor, mode, mode.abortCorner);
    return;
  }
  RunModeCommand(editor, mode, mode.commandBar[static_cast<int>(CommandBarFieldAt(x))]);
}

void ClickButtonBar(Editor& editor, const Mode& mode, int x, int y) {
  for (int b = 0; b < kBarButtonCount; ++b) {
    if (kBarButtons[b].Contains(x, y)) {
      RunModeCommand(editor, mode, mode.buttonBar[b]);
      return;
    }
  }
}

void PressEditGrid(Editor& editor, const Mode& mode, int x, int y) {
  if (mode.gridPress == RunAs::Step) {
    RunAsStep(editor, [&] { DrawAtPress(editor, x, y); });
  } else {
    DrawAtPress(editor, x, y);
  }
}

bool Lasts(const Editor& editor, const Mode& mode) {
  return mode.lasts == nullptr || mode.lasts(editor);
}

}  // namespace

void RunModeCommand(Editor& editor, const Mode& mode, const ModeCommand& command) {
  // Tested before the switch, so an empty table entry neither opens an undo step nor shows the
  // banner again.
  if (command.command == nullptr) return;
  switch (command.runAs) {
    case RunAs::Plain:
      command.command(editor);
      break;
    case RunAs::Step:
      RunAsStep(editor, [&] { command.command(editor); });
      break;
    case RunAs::ThenBanner:
      command.command(editor);
      // A confirmed quit has cleared the screen for good.
      if (mode.banner != nullptr && !editor.QuitRequested) mode.banner(editor);
      break;
  }
}

void DispatchModeKey(Editor& editor, const Mode& mode, std::string_view key) {
  if (key.empty()) return;
  if (const int scanCode = ScanCodeOf(key); scanCode >= 0) {
    // The mode's rows are searched first, so a row can take over a cursor key; a code without a
    // row goes on to MoveCursorByKey.
    for (const ModeScanKey& entry : mode.scanKeys) {
      if (entry.scanCode == scanCode) {
        RunModeCommand(editor, mode, entry.command);
        return;
      }
    }
    MoveCursorByKey(editor, scanCode);
    return;
  }
  for (const ModeKey& entry : mode.keys) {
    if (entry.keys.find(key[0]) != std::string_view::npos) {
      RunModeCommand(editor, mode, entry.command);
      return;
    }
  }
}

void HandleModeKey(Editor& editor, const Mode& mode) {
  const std::string key = editor.keyboard.ReadKey();
  DispatchModeKey(editor, mode, key);
}

void HandleModeMouse(Editor& editor, const Mode& mode) {
  // The right button comes first, so if both were pressed since the last pass, the cursor has
  // moved before the left press draws.
  const ButtonPress right = ButtonPresses(editor, 1);
  if (right.presses > 0 && InEditGrid(editor, right.x, right.y)) {
    MoveCursorToPixel(editor, right.x, right.y);
  }

  const ButtonPress left = ButtonPresses(editor, 0);
  if (left.presses <= 0) return;
  const int x = left.x;
  const int y = left.y;
  // The first matching region takes the press, so the order matters: the storage test looks at y
  // alone and claims whatever lies below its line and was not taken by the tests above it.
  if (InEditGrid(editor, x, y)) {
    PressEditGrid(editor, mode, x, y);
  } else if (kPaletteClick.Contains(x, y)) {
    SetCurrentColor(editor, SwatchAt(x));
  } else if (kActualSizeClick.Contains(x, y)) {
    RunModeCommand(editor, mode, mode.actualSizeClick);
  } else if (y > kStorageArea.y1) {
    RunModeCommand(editor, mode, mode.storageClick);
  } else if (y <= kCommandBar.y2) {
    ClickCommandBar(editor, mode, x, y);
  } else if (kButtonBarClick.Contains(x, y)) {
    ClickButtonBar(editor, mode, x, y);
  } else if (kColorDownClick.Contains(x, y)) {
    StepColorDown(editor);
  } else if (kColorUpClick.Contains(x, y)) {
    StepColorUp(editor);
  }
}

PassEnd RunModePass(Editor& editor, const Mode& mode) {
  CursorOn(editor);
  PauseWithPointer(editor, 0.04);
  CursorBlink(editor);
  PauseWithPointer(editor, 0.03);
  HandleModeKey(editor, mode);
  // Closing the window asks the exit question as "Q" does: the frames live on the screen only,
  // so closing without asking would lose them.
  if (editor.keyboard.TakeCloseRequest()) ConfirmExit(editor);
  // A confirmed quit has already cleared the screen; the rest of the pass would draw on it again.
  if (editor.QuitRequested) return PassEnd::Quit;
  // The key may have ended the mode; leaving here keeps a mouse press from running a command of a
  // mode that is over.
  if (!Lasts(editor, mode)) return PassEnd::Leave;
  HandleModeMouse(editor, mode);
  if (editor.QuitRequested) return PassEnd::Quit;
  ShowCursorPosition(editor);
  if (mode.showsDrawMode && editor.DrawMode != editor.ShownDrawMode) {
    editor.ShownDrawMode = editor.DrawMode;
    ShowDrawMode(editor);
  }
  return Lasts(editor, mode) ? PassEnd::Continue : PassEnd::Leave;
}

}  // namespace sw
