// The converter links the file layouts and the picture libraries only, never the editor's screen,
// so this include must not compile in a library that links only the converter.
#include "screen/Screen.h"
