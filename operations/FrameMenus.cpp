// Placeholder bodies; each is replaced by the real command.
#include "operations/FrameMenus.h"

namespace sw {

void EraseMenu([[maybe_unused]] Editor& editor) {}
void FrameMenu([[maybe_unused]] Editor& editor) {}
void BlockMenu([[maybe_unused]] Editor& editor) {}

}  // namespace sw
