#pragma once

#include "core/Editor.h"

namespace sw {

// Called after a left press has drawn at the cursor. In dot mode, while the left button stays
// down, every other cell of the frame the pointer enters in the edit grid takes what the press
// gave the first cell (the current colour, or 0 where the press cleared a dot), once per cell
// entered; the cells between two readings of the pointer are taken on a straight line, so a
// quick stroke leaves no gaps. Returns when the button is let go. In the other modes it returns
// at once.
void PaintWhileDragging(Editor& editor);
// A left press at (x, y) in the edit grid: the cursor goes to the cell under it, and when that
// cell belongs to the frame it is drawn on as the drawing mode says, with the drag that follows.
void DrawAtPress(Editor& editor, int x, int y);

}  // namespace sw
