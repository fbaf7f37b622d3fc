// Placeholder bodies; each is replaced by the real command.
#include "shell/Cursor.h"

namespace sw {

void CursorOn([[maybe_unused]] Editor& editor) {}
void CursorBlink([[maybe_unused]] Editor& editor) {}
void PlotAtCursor([[maybe_unused]] Editor& editor) {}
void DrawAtCursor([[maybe_unused]] Editor& editor) {}
void ResetDrawState([[maybe_unused]] Editor& editor) {}
int PickPoint([[maybe_unused]] Editor& editor) { return 0; }
int PickColor([[maybe_unused]] Editor& editor) { return 0; }
void SetCurrentColor([[maybe_unused]] Editor& editor, [[maybe_unused]] int colour) {}

}  // namespace sw
