// Placeholder bodies; each is replaced by the real command.
#include "files/DiskMenu.h"

namespace sw {

void DiskMenu([[maybe_unused]] Editor& editor) {}
void ShowSaveCalculations([[maybe_unused]] Editor& editor) {}
void ToggleWarnings([[maybe_unused]] Editor& editor) {}

}  // namespace sw
