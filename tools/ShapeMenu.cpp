// Placeholder bodies; each is replaced by the real command.
#include "tools/ShapeMenu.h"

namespace sw {

void ShapeMenu([[maybe_unused]] Editor& editor) {}

}  // namespace sw
