#include "core/Cursor.h"

#include <cassert>
#include <string>

#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "toolkit/InputLoop.h"
#include "toolkit/Prompts.h"

namespace sw {
namespace {

ScreenBox CursorCell(const Editor& editor) {
  return EditGridCell(editor.CursorX, editor.CursorY, editor.EditGridTop);
}

bool CursorInFrame(const Editor& editor) {
  return editor.CursorX <= editor.FrameWidth && editor.CursorY <= editor.FrameHeight;
}

// A line end recorded before the frame was made smaller can lie outside the frame. The line is
// drawn through the frame's own viewport, so its part inside the frame is the same and nothing
// lands in the part of the view the frame no longer covers, where it would reappear as stray
// pixels once the frame grew again.
void DrawFrameLine(Editor& editor, int fromX, int fromY) {
  Screen& screen = editor.screen;
  screen.SetViewport(ActualSizeFrame(editor.FrameWidth, editor.FrameHeight));
  screen.DrawLine(fromX - 1, fromY - 1, editor.CursorX - 1, editor.CursorY - 1,
                  editor.CurrentColor);
  screen.ResetViewport();
}

}  // namespace

bool InEditGrid(const Editor& editor, int x, int y) {
  return EditGridCells(editor.EditGridTop).Contains(x, y);
}

void MoveCursorToPixel(Editor& editor, int x, int y) {
  editor.CursorX = EditGridColumnAt(x);
  editor.CursorY = EditGridRowAt(y, editor.EditGridTop);
}

void MoveCursorByKey(Editor& editor, int scanCode) {
  switch (scanCode) {
    case kScanUp:
      if (editor.CursorY > 1) --editor.CursorY;
      break;
    case kScanDown:
      if (editor.CursorY < editor.FrameHeight) ++editor.CursorY;
      break;
    case kScanLeft:
      if (editor.CursorX > 1) --editor.CursorX;
      break;
    case kScanRight:
      if (editor.CursorX < editor.FrameWidth) ++editor.CursorX;
      break;
    case kScanCtrlPageUp:
      if (editor.CursorY > 5) editor.CursorY -= 5;
      break;
    case kScanCtrlPageDown:
      if (editor.CursorY + 5 <= editor.FrameHeight) editor.CursorY += 5;
      break;
    case kScanCtrlLeft:
      if (editor.CursorX > 5) editor.CursorX -= 5;
      break;
    case kScanCtrlRight:
      if (editor.CursorX + 5 <= editor.FrameWidth) editor.CursorX += 5;
      break;
    default:
      break;
  }
}

void CursorOn(Editor& editor) {
  const ScreenBox cell = CursorCell(editor);
  editor.screen.GetImage(cell, editor.CursorUnder);
  editor.screen.PutImage(cell.x1, cell.y1, editor.CursorBlock, 0, PutAction::Pset);
}

void CursorBlink(Editor& editor) {
  const ScreenBox cell = CursorCell(editor);
  editor.screen.PutImage(cell.x1, cell.y1, editor.CursorBlock, 0, PutAction::Xor);
  PauseWithPointer(editor, 0.03);
  editor.screen.PutImage(cell.x1, cell.y1, editor.CursorUnder, 0, PutAction::Pset);
}

// Plotting the colour a pixel already has clears it, so one click sets a dot and a second one on
// the same cell takes it away again.
void PlotAtCursor(Editor& editor) {
  const ScreenBox cell = CursorCell(editor);
  const int color =
      editor.screen.GetPixel(cell.x1, cell.y1) == editor.CurrentColor ? 0 : editor.CurrentColor;
  for (int y = cell.y1; y <= cell.y2; ++y) {
    editor.screen.DrawLine(cell.x1, y, cell.x2, y, color);
  }
  editor.screen.SetPixel(ViewPixelX(editor.CursorX), ViewPixelY(editor.CursorY), color);
}

// The line's first end and the chain's last point are kept apart, so a line begun before a
// change of mode is finished by the first click after changing back.
void DrawAtCursor(Editor& editor) {
  switch (editor.DrawMode) {
    case 0:
      editor.ChainActive = 0;
      PlotAtCursor(editor);
      break;
    case 1:
      editor.ChainActive = 0;
      if (editor.LinePending == 2) {
        DrawFrameLine(editor, editor.LineStartX, editor.LineStartY);
        RefreshEditGrid(editor);
        editor.LinePending = 1;
      } else {
        editor.LineStartX = editor.CursorX;
        editor.LineStartY = editor.CursorY;
        editor.LinePending = 2;
      }
      break;
    case 2:
      if (editor.ChainActive != 0) {
        DrawFrameLine(editor, editor.ChainLastX, editor.ChainLastY);
        RefreshEditGrid(editor);
      } else {
        editor.ChainActive = 1;
      }
      editor.ChainLastX = editor.CursorX;
      editor.ChainLastY = editor.CursorY;
      break;
    default:
      break;
  }
}

void ResetDrawState(Editor& editor) {
  editor.ChainActive = 0;
  editor.LinePending = 1;
}

std::optional<int> StepPickPoint(Editor& editor, const ModalInput& input) {
  switch (input.source) {
    case ModalInput::Source::Key:
      if (ScanCodeOf(input.key) >= 0) {
        MoveCursorByKey(editor, ScanCodeOf(input.key));
      } else if (input.key == "\r") {
        // A cursor left outside a small frame by a click cannot choose a point.
        if (CursorInFrame(editor)) return 0;
      } else if (input.key == "\x1b") {
        return 1;
      }
      break;
    case ModalInput::Source::LeftButton:
      if (!InEditGrid(editor, input.press.x, input.press.y)) return 1;
      MoveCursorToPixel(editor, input.press.x, input.press.y);
      if (CursorInFrame(editor)) return 0;
      break;
    case ModalInput::Source::RightButton:
      if (InEditGrid(editor, input.press.x, input.press.y)) {
        MoveCursorToPixel(editor, input.press.x, input.press.y);
      }
      break;
  }
  return std::nullopt;
}

int PickPoint(Editor& editor) {
  const auto blink = [&] {
    CursorOn(editor);
    PauseWithPointer(editor, 0.06);
    CursorBlink(editor);
    PauseWithPointer(editor, 0.06);
    ShowCursorPosition(editor);
  };
  return RunInputLoop(editor, LoopButtons::LeftThenRight, blink,
                      [&](const ModalInput& input) { return StepPickPoint(editor, input); });
}

// The marker is drawn with the pointer hidden and the pointer shown again while the pick waits.
std::optional<int> StepPickColor(Editor& editor, const ModalInput& input) {
  if (input.source == ModalInput::Source::Key) {
    const std::string& key = input.key;
    if (key == ">" || key == ".") {
      if (editor.CurrentColor + 1 <= 15) {
        HidePointer(editor);
        SetCurrentColor(editor, editor.CurrentColor + 1);
        ShowPointer(editor);
      }
    } else if (key == "<" || key == ",") {
      if (editor.CurrentColor - 1 >= 0) {
        HidePointer(editor);
        SetCurrentColor(editor, editor.CurrentColor - 1);
        ShowPointer(editor);
      }
    } else if (key == "\x1b") {
      HidePointer(editor);
      return -1;
    } else if (key == "\r") {
      HidePointer(editor);
      return editor.CurrentColor;
    }
    return std::nullopt;
  }
  const int x = input.press.x;
  const int y = input.press.y;
  HidePointer(editor);
  if (kPaletteClick.Contains(x, y)) {
    const int color = SwatchAt(x);
    SetCurrentColor(editor, color);
    return color;
  }
  if (kColorDownClick.Contains(x, y)) {
    if (editor.CurrentColor - 1 > -1) SetCurrentColor(editor, editor.CurrentColor - 1);
  } else if (kColorUpClick.Contains(x, y)) {
    if (editor.CurrentColor + 1 < 16) SetCurrentColor(editor, editor.CurrentColor + 1);
  } else {
    return -1;
  }
  ShowPointer(editor);
  return std::nullopt;
}

int PickColor(Editor& editor) {
  ShowPointer(editor);
  return RunInputLoop(editor, LoopButtons::Left, NoPause,
                      [&](const ModalInput& input) { return StepPickColor(editor, input); });
}

void SetCurrentColor(Editor& editor, int color) {
  assert(color >= 0 && color <= 15);
  editor.screen.PutImage(ColorMarkerX(editor.CurrentColor), kColorMarkerY, editor.ColorMarker, 0,
                         PutAction::Xor);
  editor.screen.PutImage(ColorMarkerX(color), kColorMarkerY, editor.ColorMarker, 0, PutAction::Xor);
  editor.CurrentColor = color;
}

void StepColorDown(Editor& editor) {
  if (editor.CurrentColor - 1 >= 0) SetCurrentColor(editor, editor.CurrentColor - 1);
}

void StepColorUp(Editor& editor) {
  if (editor.CurrentColor + 1 <= 15) SetCurrentColor(editor, editor.CurrentColor + 1);
}

}  // namespace sw
