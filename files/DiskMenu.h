#pragma once

#include "core/Editor.h"

namespace sw {

void DiskMenu(Editor& editor);
void ShowSaveCalculations(Editor& editor);
void ToggleWarnings(Editor& editor);

}  // namespace sw
