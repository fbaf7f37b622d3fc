// The toolkit stands above the screen model, so this include compiles: the check beside it fails
// for the ladder's reason only.
#include "screen/Screen.h"
