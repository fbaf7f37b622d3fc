#pragma once

#include "core/Editor.h"
#include "core/Mode.h"
#include "formats/IntArray.h"

namespace sw {

// The active frame's size while the mode lasts: one pattern.
inline constexpr int kPatternEditFrameSize = 8;

// What the mode keeps of the editor while it lasts and gives back when it ends: the picture of the
// storage area, the picture of the active frame and the frame size.
struct PatternEditKeep {
  IntArray storageArea;
  IntArray activeFrame;
  int frameWidth = 0;
  int frameHeight = 0;
};

// Keeps what the mode gives back, turns the storage area into the board of the 48 user patterns
// and the active frame into an empty 8 x 8 one, shows the banner and starts the mode.
PatternEditKeep EnterPatternEdit(Editor& editor);
// One pass of the mode's loop: the cursor blinks as in the main loop, one key and then the mouse
// go to the mode's own dispatch, and the cursor position follows. Leave once Esc or "[Esc] Abort"
// ended the mode, Quit once the user confirmed ending the program.
PassEnd PatternEditPass(Editor& editor);
// Reads the board back into the user patterns and gives back what EnterPatternEdit kept; the
// prompt area shows the drawing-mode label again.
void LeavePatternEdit(Editor& editor, const PatternEditKeep& keep);

// The Shape menu's "Create Fill Patterns": the user draws the 48 user patterns with the editor's
// own tools until Esc, and the board replaces them as a whole. A confirmed quit ends the program
// from inside the mode, and the patterns drawn are lost.
void CreateFillPatterns(Editor& editor);

}  // namespace sw
