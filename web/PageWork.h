#pragma once

namespace sw {

// Tells the page, at the end of every pass of the editor's main loop, whether the work has changed
// since the editor started: the frames, palette and patterns live only in the editor until a save
// writes some of them to drive C, so closing or reloading the tab would lose them, and the page
// asks first once there is something to lose.
void TellPageOfWork(bool changed);

}  // namespace sw
