// Placeholder bodies; replaced by the start-up loads.
#include "files/FileFailures.h"

namespace sw {

bool LoadPatternLibrary([[maybe_unused]] Editor& editor) { return true; }
bool LoadUserPatterns([[maybe_unused]] Editor& editor) { return true; }

}  // namespace sw
