#pragma once

#include <string_view>

#include "core/Editor.h"

namespace sw {

// 1 to go on, 0 to stop; shows nothing and gives 1 when ActiveFrameWarnings is 0.
int ConfirmEraseActiveFrame(Editor& editor);
// answer stays 0: write; 1: do not write (No); -1: Abort, end the whole operation.
void ConfirmOverwrite(Editor& editor, std::string_view fullName, int& answer);
void ShowFileSaved(Editor& editor);

}  // namespace sw
