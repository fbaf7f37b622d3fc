// Reaches a header by where it lies instead of through the ladder; the build refuses it.
#include "../../../tools/Shapes.h"
