// Placeholder bodies; each is replaced by the real command.
#include "tools/ColorMenu.h"

namespace sw {

void ColorMenu([[maybe_unused]] Editor& editor) {}

}  // namespace sw
