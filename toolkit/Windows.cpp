// Placeholder bodies; each is replaced by the real command.
#include "toolkit/Windows.h"

namespace sw {

void OpenWindow([[maybe_unused]] Editor& editor, [[maybe_unused]] int col, [[maybe_unused]] int row, [[maybe_unused]] int width, [[maybe_unused]] int height) {}
void CloseWindow([[maybe_unused]] Editor& editor) {}
void ClearWindow([[maybe_unused]] Editor& editor) {}
void OpenCentredWindow([[maybe_unused]] Editor& editor, [[maybe_unused]] int innerWidth, [[maybe_unused]] int innerHeight) {}
void ShowAbortBox([[maybe_unused]] Editor& editor) {}

}  // namespace sw
