#pragma once

#include "core/Editor.h"

namespace sw {

void ColorMenu(Editor& editor);

}  // namespace sw
