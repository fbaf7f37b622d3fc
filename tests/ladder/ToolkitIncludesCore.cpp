// The toolkit stands below the editor core, so this include must not compile in a library that
// links only the toolkit.
#include "core/Editor.h"
