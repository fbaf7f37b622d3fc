// Placeholder bodies; each is replaced by the real command.
#include "tools/ShapeMenu.h"

namespace sw {

void MakeCircle([[maybe_unused]] Editor& editor) {}
void MakeRectangle([[maybe_unused]] Editor& editor) {}
void MakeEllipse([[maybe_unused]] Editor& editor) {}
void SolidColorFill([[maybe_unused]] Editor& editor) {}

}  // namespace sw
