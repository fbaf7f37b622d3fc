#pragma once

#include "core/Editor.h"

namespace sw {

void SaveActiveFrame(Editor& editor);
void LoadSingleFrame(Editor& editor);

}  // namespace sw
