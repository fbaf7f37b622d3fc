#pragma once

#include <string>

#include "core/Editor.h"

namespace sw {

// False, after the drive's box, when the drive of FilePath does not answer, or when `needed`
// bytes are not free on it. A load asks for 0 bytes: it only needs the drive to be there.
bool DriveIsReady(Editor& editor, long long needed);

// The file a load reads, chosen from the full-screen list of FilePath and `mask` and confirmed
// with " Load File:" (No lists the folder again). The list covers the whole screen, so the
// stored frames and the active frame are kept before it and the main screen is drawn again
// after it, with both put back and the edit grid refreshed. The name confirmed with Yes, or ""
// when the list gave none or the answer was Abort.
std::string ChooseFileToLoad(Editor& editor, const std::string& mask);

}  // namespace sw
