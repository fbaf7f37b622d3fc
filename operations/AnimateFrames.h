#pragma once

#include "core/Editor.h"

namespace sw {

// The most frames one animation holds at a frame size: as many FrameImages as 32767 elements
// hold, but not more than 256 (84 at 48 x 32, 127 at 32 x 32, 256 at 16 x 16 and below).
int MaxAnimationFrames(int frameWidth, int frameHeight);

// Lets the user choose a run of stored frames from any page, plays it in the actual-size view
// until stopped, offers to save it as a frame set and then shows the active frame again as it was.
void AnimateFrames(Editor& editor);

}  // namespace sw
