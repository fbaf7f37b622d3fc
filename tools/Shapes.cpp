#include "tools/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "core/Cursor.h"
#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"

namespace sw {

// A point pick behind its prompt; true when the user chose a point.
bool AskPoint(Editor& editor, std::string_view prompt) {
  ShowPrompt(editor, {prompt});
  return PickPoint(editor) == 0;
}

// A colour pick behind its prompt; -1 when the user abandoned it.
int AskColor(Editor& editor, std::string_view prompt) {
  ShowPrompt(editor, {prompt});
  return PickColor(editor);
}

// The tools draw in frame coordinates through a viewport on the frame's rectangle, so a shape
// that reaches past the frame is cut off at its edges and leaves the rest of the view as it was.
void BeginFrameDrawing(Editor& editor) {
  editor.screen.SetViewport(ActualSizeFrame(editor.FrameWidth, editor.FrameHeight));
}

void EndFrameDrawing(Editor& editor) {
  editor.screen.ResetViewport();
  RefreshEditGrid(editor);
  ShowDrawMode(editor);
}

// A radius point further above or below the centre than beside it means a vertical radius. The
// screen's aspect makes the vertical radius about three quarters of the horizontal one, so that
// distance is stretched by 4/3 to give the radius.
void MakeCircle(Editor& editor) {
  const int color = AskColor(editor, "Circle: Select circle color.");
  if (color < 0 || !AskPoint(editor, "Circle: Indicate center point.")) {
    ShowDrawMode(editor);
    return;
  }
  const int cx = editor.CursorX;
  const int cy = editor.CursorY;
  if (!AskPoint(editor, "Circle: Indicate radius.")) {
    ShowDrawMode(editor);
    return;
  }
  const int dx = std::abs(editor.CursorX - cx);
  const int dy = std::abs(editor.CursorY - cy);
  const long radius = dx >= dy ? dx : std::lround(dy * 4.0 / 3.0);
  ClearPromptArea(editor);
  BeginFrameDrawing(editor);
  editor.screen.DrawEllipse(cx - 1, cy - 1, static_cast<double>(radius), color);
  EndFrameDrawing(editor);
}

void MakeRectangle(Editor& editor) {
  const int color = AskColor(editor, "Rectangle: Select rectangle color.");
  if (color < 0 || !AskPoint(editor, "Rectangle: Indicate upper left corner.")) {
    ShowDrawMode(editor);
    return;
  }
  const int x1 = editor.CursorX - 1;
  const int y1 = editor.CursorY - 1;
  if (!AskPoint(editor, "Rectangle: Indicate lower right corner.")) {
    ShowDrawMode(editor);
    return;
  }
  const int x2 = editor.CursorX - 1;
  const int y2 = editor.CursorY - 1;
  ClearPromptArea(editor);
  BeginFrameDrawing(editor);
  Screen& screen = editor.screen;
  screen.SetTextColor(color);
  screen.DrawBox({x1, y1, x2, y2});
  EndFrameDrawing(editor);
}

// Only the column of the first radius point and the row of the second count, so the two radii
// are exactly what the user pointed at; a radius of 0 would make the aspect meaningless.
void MakeEllipse(Editor& editor) {
  const int color = AskColor(editor, "Elipse: Select elipse color.");
  if (color < 0 || !AskPoint(editor, "Elipse: Indicate center point.")) {
    ShowDrawMode(editor);
    return;
  }
  const int cx = editor.CursorX;
  const int cy = editor.CursorY;
  if (!AskPoint(editor, "Elipse: Indicate X radius.")) {
    ShowDrawMode(editor);
    return;
  }
  const int xr = std::max(1, std::abs(editor.CursorX - cx));
  if (!AskPoint(editor, "Elipse: Indicate Y radius.")) {
    ShowDrawMode(editor);
    return;
  }
  const int yr = std::max(1, std::abs(editor.CursorY - cy));
  ClearPromptArea(editor);
  BeginFrameDrawing(editor);
  editor.screen.DrawEllipse(cx - 1, cy - 1, std::max(xr, yr), color, static_cast<double>(yr) / xr);
  EndFrameDrawing(editor);
}

void SolidColorFill(Editor& editor) {
  const int fill = AskColor(editor, "Fill: Select color to fill with.");
  if (fill < 0) {
    ShowDrawMode(editor);
    return;
  }
  const int border = AskColor(editor, "Fill: Select color to stop fill at.");
  if (border < 0 || !AskPoint(editor, "Fill: Select area to fill.")) {
    ShowDrawMode(editor);
    return;
  }
  ShowPrompt(editor, {"Working..."});
  BeginFrameDrawing(editor);
  editor.screen.FloodFill(editor.CursorX - 1, editor.CursorY - 1, fill, border);
  EndFrameDrawing(editor);
}

}  // namespace sw
