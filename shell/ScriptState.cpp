#include "shell/ScriptState.h"

#include <algorithm>

#include "core/Cursor.h"
#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"

namespace sw {

namespace {

// A new frame size moves the grid's right and lower edge. The old edge lines lie somewhere inside
// the grid, so the grid is wiped, its border and the new edge drawn, and the cells of the frame
// painted again from the actual-size view.
void ShowNewFrameSize(Editor& editor) {
  editor.screen.ClearRect(EditGridBorder(editor.EditGridTop));
  DrawEditGridBorder(editor);
  DrawFrameSizeLines(editor);
  RefreshEditGrid(editor);
  ShowPageStatus(editor);
}

}  // namespace

bool EditorScriptHooks::SetState(std::string_view name, int value) {
  Editor& editor = editor_;
  if (name == "FrameWidth" || name == "FrameHeight") {
    if (name == "FrameWidth") {
      editor.FrameWidth = std::clamp(value, 1, 48);
    } else {
      editor.FrameHeight = std::clamp(value, 1, 32);
    }
    ShowNewFrameSize(editor);
  } else if (name == "CurrentColor") {
    SetCurrentColor(editor, std::clamp(value, 0, 15));
  } else if (name == "CursorX") {
    editor.CursorX = std::clamp(value, 1, 48);
    ShowCursorPosition(editor);
  } else if (name == "CursorY") {
    editor.CursorY = std::clamp(value, 1, 32);
    ShowCursorPosition(editor);
  } else if (name == "DrawMode") {
    editor.DrawMode = std::clamp(value, 0, 2);
    editor.ShownDrawMode = editor.DrawMode;
    ShowDrawMode(editor);
  } else if (name == "ActiveFrameWarnings") {
    editor.ActiveFrameWarnings = value;
  } else if (name == "ErrorFlag") {
    editor.ErrorFlag = value;
  } else {
    return false;
  }
  return true;
}

}  // namespace sw
