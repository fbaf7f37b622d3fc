#include "core/DragPaint.h"

#include <cstdlib>

#include "core/Cursor.h"
#include "toolkit/Prompts.h"

namespace sw {
namespace {

struct Cell {
  int x = 0;  // 0 while the pointer is off the edit grid
  int y = 0;
  bool operator==(const Cell&) const = default;
};

Cell CellUnder(const Editor& editor, int x, int y) {
  if (!InEditGrid(editor, x, y)) return {};
  return {(x + 5) / 6, (y - editor.EditGridTop + 5) / 6};
}

void PaintCell(Editor& editor, const Cell& cell, int color) {
  if (cell.x > editor.FrameWidth || cell.y > editor.FrameHeight) return;
  editor.CursorX = cell.x;
  editor.CursorY = cell.y;
  const int left = 6 * cell.x - 5;
  const int top = 6 * cell.y - 5 + editor.EditGridTop;
  for (int k = 0; k <= 5; ++k)
    editor.screen.DrawLine(left, top + k, left + 5, top + k, color);
  editor.screen.SetPixel(302 + cell.x, 158 + cell.y, color);
}

// The cells after `from` on the straight line to `to`, `to` included.
template <typename Visit>
void CellsAfter(const Cell& from, const Cell& to, Visit visit) {
  const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
  Cell at = from;
  for (int error = dx + dy; !(at == to);) {
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      at.x += sx;
    }
    if (twice <= dx) {
      error += dx;
      at.y += sy;
    }
    visit(at);
  }
}

}  // namespace

void PaintWhileDragging(Editor& editor) {
  if (editor.DrawMode != 0) return;
  const int color = editor.screen.GetPixel(302 + editor.CursorX, 158 + editor.CursorY);
  Cell last{editor.CursorX, editor.CursorY};
  for (;;) {
    ShowPointer(editor);
    const PointerStatus status = editor.mouse.QueryPointer();
    HidePointer(editor);
    if ((status.buttons & 1) == 0) return;
    const Cell now = CellUnder(editor, status.x, status.y);
    if (now == last) continue;
    // A pointer that comes back onto the grid paints only where it comes back, not the way it
    // went round outside.
    if (now.x != 0 && last.x == 0) {
      PaintCell(editor, now, color);
    } else if (now.x != 0) {
      CellsAfter(last, now, [&](const Cell& cell) { PaintCell(editor, cell, color); });
    }
    last = now;
  }
}

void DrawAtPress(Editor& editor, int x, int y) {
  MoveCursorToPixel(editor, x, y);
  if (editor.CursorX <= editor.FrameWidth && editor.CursorY <= editor.FrameHeight) {
    DrawAtCursor(editor);
    PaintWhileDragging(editor);
  }
}

}  // namespace sw
