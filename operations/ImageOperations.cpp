// Placeholder bodies; each is replaced by the real command.
#include "operations/ImageMenu.h"

namespace sw {

void HorizontalFlip([[maybe_unused]] Editor& editor) {}
void VerticalFlip([[maybe_unused]] Editor& editor) {}
void FlopImage([[maybe_unused]] Editor& editor) {}
void MoveImage([[maybe_unused]] Editor& editor) {}
void RotateImage([[maybe_unused]] Editor& editor, [[maybe_unused]] RotateDirection direction) {}
void ReplaceImageColor([[maybe_unused]] Editor& editor) {}
void InverseCurrentImage([[maybe_unused]] Editor& editor) {}

}  // namespace sw
