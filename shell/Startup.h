#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Services.h"
#include "shell/Editor.h"

namespace sw {

// The whole program: title, initialisation, main screen, main loop. Returns the exit status.
int RunEditor(Services& services);

std::array<std::string, 257> MakeOrdinalNames();
// Loads one title file with its header check and its ten test draws; true on success.
bool LoadTitleImages(Editor& editor, std::string_view name, int imageCount, int integersPerImage,
                     IntArray& destination);
// The text-mode message naming the file that failed to load; waits for a key, then returns.
void FatalExit(Editor& editor, std::string_view fileName);
void MainLoopPass(Editor& editor);

}  // namespace sw
