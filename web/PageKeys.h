#pragma once

#include <string>

#include "platform/DosKeys.h"

namespace sw {

// The host key a page's key is, by its name (KeyboardEvent.key: "ArrowUp", "F5", "z"); the
// keypad's keys are named as the cursor keys while Num Lock is off.
HostKey HostKeyForPage(const std::string& name);

// What a DOS keyboard read gives for a key pressed in the page: the key's character when it
// types one (no Ctrl, Alt or Meta held), else the DOS key of platform/DosKeys.h; empty for keys
// DOS does not report.
std::string DosKeyForPage(const std::string& name, bool ctrl, bool shift, bool alt);

}  // namespace sw
