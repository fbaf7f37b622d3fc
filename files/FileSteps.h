#pragma once

#include <string>

#include "core/Editor.h"

namespace sw {

// Steps that several file commands take in the same way.

// The copy of the active frame that a file command keeps while it works: the largest frame's
// picture and a little spare.
inline constexpr int kViewCopyElements = 501;

// False, after the drive's box, when the drive of FilePath does not answer, or when `needed`
// bytes are not free on it.
bool DriveIsReady(Editor& editor, long long needed);

// The load's way to a file: the path dialog (purpose load), the drive, the mask dialog and the file
// list with its " Load File:" question, then the main screen drawn afresh with the stored frames
// and the active frame put back and the edit grid refreshed. The chosen name after Yes, with
// "Working..." in the prompt area; "" when the user stopped anywhere on the way, the prompt area
// restored wherever the main screen had been left.
std::string ChooseFileToLoad(Editor& editor);

}  // namespace sw
