#include "shell/MainLoop.h"

#include "core/Cursor.h"
#include "core/MainScreen.h"
#include "shell/Dispatch.h"
#include "toolkit/Prompts.h"

namespace sw {

// The pointer is shown only while the pass waits, so nothing is ever drawn under it.
void MainLoopPass(Editor& editor) {
  CursorOn(editor);
  ShowPointer(editor);
  Delay(editor, 0.04);
  HidePointer(editor);
  CursorBlink(editor);
  ShowPointer(editor);
  Delay(editor, 0.03);
  HidePointer(editor);
  HandleKey(editor);
  // Closing the window asks the exit question as "Q" does: the frames live on the screen only,
  // so closing without asking would lose them.
  if (editor.keyboard.TakeCloseRequest()) ConfirmExit(editor);
  // A confirmed quit has already cleared the screen; the rest of the pass would draw on it again.
  if (editor.QuitRequested) return;
  HandleMouse(editor);
  if (editor.QuitRequested) return;
  ShowCursorPosition(editor);
  if (editor.DrawMode != editor.ShownDrawMode) {
    editor.ShownDrawMode = editor.DrawMode;
    ShowDrawMode(editor);
  }
}

}  // namespace sw
