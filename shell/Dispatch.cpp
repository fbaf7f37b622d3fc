// Placeholder bodies; each is replaced by the real command.
#include "shell/Dispatch.h"

namespace sw {

void HandleKey([[maybe_unused]] Editor& editor) {}
void HandleMouse([[maybe_unused]] Editor& editor) {}
void ModeMenu([[maybe_unused]] Editor& editor) {}

}  // namespace sw
