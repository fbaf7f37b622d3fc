#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/Editor.h"
#include "platform/Services.h"

namespace sw {

// The whole program: title, initialisation, main screen, main loop. Returns the exit status: 0
// after a confirmed quit, 1 after the fatal exit.
int RunEditor(Services& services);
// The same on an editor someone else created (tests give it their own services). `afterPass`, when
// given, runs after every pass of the main loop, when no command is running: a soak checks the
// editor's state there.
int RunStartup(Editor& editor, const std::function<void()>& afterPass = nullptr);

// "1st" to "256th"; element 0 is empty.
std::array<std::string, 257> MakeOrdinalNames();

}  // namespace sw
