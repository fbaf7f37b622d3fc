#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Editor.h"
#include "platform/Services.h"

namespace sw {

// The whole program: title, initialisation, main screen, main loop. Returns the exit status: 0
// after a confirmed quit, 1 after the fatal exit.
int RunEditor(Services& services);
// The same on an editor someone else created (tests give it their own services).
int RunStartup(Editor& editor);

// "1st" to "256th"; element 0 is empty.
std::array<std::string, 257> MakeOrdinalNames();

// The title screen until a key ends its border animation. False when a title file could not be
// loaded; failedFile then names it.
bool ShowTitleScreen(Editor& editor, std::string& failedFile);
// Loads one title file with its header check and its ten test draws; true on success.
bool LoadTitleImages(Editor& editor, std::string_view name, int imageCount, int integersPerImage,
                     IntArray& destination);

// Everything between the title and the main screen: the fill patterns, the small images, the
// palettes, the ordinal names, the mouse and the shared state. False when a pattern file could
// not be loaded; failedFile then names it.
bool Initialise(Editor& editor, std::string& failedFile);
// The four 23 x 11 direction buttons, drawn and captured at the top-left corner of the screen.
void BuildDirectionButtons(Editor& editor);
// CursorBlock and ColorMarker, drawn and captured the same way; the screen is cleared after each.
void BuildCursorImages(Editor& editor);

// The text-mode message naming the file that failed to load; waits for a key, then returns.
void FatalExit(Editor& editor, std::string_view fileName);
void MainLoopPass(Editor& editor);

}  // namespace sw
