#pragma once

#include "core/Editor.h"
#include "core/WorkSnapshot.h"

namespace sw {

// The snapshot knows nothing of the editor, so that the editor can hold the history of them;
// taking one from the editor's state lives here, above both.

// The page in view is read from the screen, the others are copied from their page arrays. A page
// array that holds no picture yet (an editor that has not started up) counts as an empty page.
WorkSnapshot TakeWorkSnapshot(Editor& editor);

}  // namespace sw
