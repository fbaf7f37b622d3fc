// Placeholder bodies; each is replaced by the real command.
#include "operations/ImageMenu.h"

namespace sw {

void ManipulateImageMenu([[maybe_unused]] Editor& editor) {}

}  // namespace sw
