#pragma once

#include "core/Editor.h"

namespace sw {

// Each asks "    Are You Sure?" in its own small window first and does nothing unless the answer
// is Yes. The active frame warning switch does not silence these questions.
void EraseActiveFrame(Editor& editor);
// Empties the slots of the page in view; the other pages keep their frames.
void ClearActivePage(Editor& editor);
// Empties all six pages and shows page 1, as at start-up. The active frame is kept.
void ClearAllPages(Editor& editor);

}  // namespace sw
