#pragma once

#include "core/Editor.h"
#include "formats/IntArray.h"

namespace sw {

// The frames of a loaded set lie in one integer array, frame k (from 1) at element
// (k - 1) x arraySize.

// 1 when every frame draws inside the actual-size view, else 0. The frames are drawn over one
// another there; the caller clears the view afterwards. ErrorFlag is 0 afterwards.
int TestSetFrames(Editor& editor, int count, int arraySize, const IntArray& frames);
// Draws frame k with its top-left corner at (x, y) over the cleared 49 x 33 block there. A frame
// that cannot be drawn gets the " Bload Transfer Corrupt" box and ErrorFlag 1.
void PlaceSetFrame(Editor& editor, int x, int y, int k, int arraySize, const IntArray& frames);
// Places the frames in the slots from `slot` on, turning the page past slot 48 while frames are
// left; stops at the first frame that cannot be drawn, with ErrorFlag 1.
void PlaceSetFramesInSequence(Editor& editor, int slot, int count, int arraySize,
                              const IntArray& frames);
// Draws the active frame's copy back into the cleared view and shows the edit grid, the status box
// and the drawing mode again.
void RestoreActiveView(Editor& editor, const IntArray& saved);

}  // namespace sw
