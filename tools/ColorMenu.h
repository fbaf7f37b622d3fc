#pragma once

#include "shell/Editor.h"

namespace sw {

void ColorMenu(Editor& editor);

}  // namespace sw
