// Placeholder bodies; each is replaced by the real command.
#include "shell/MainScreen.h"

namespace sw {

void DrawMainScreen([[maybe_unused]] Editor& editor) {}
void DrawFrameSizeLines([[maybe_unused]] Editor& editor) {}
void ClearPromptArea([[maybe_unused]] Editor& editor) {}
void ShowDrawMode([[maybe_unused]] Editor& editor) {}
void ShowPageStatus([[maybe_unused]] Editor& editor) {}
void ShowCursorPosition([[maybe_unused]] Editor& editor) {}

}  // namespace sw
