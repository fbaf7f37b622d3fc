#pragma once

#include "core/Editor.h"

namespace sw {

void MakeCircle(Editor& editor);
void MakeRectangle(Editor& editor);
void MakeEllipse(Editor& editor);
void SolidColorFill(Editor& editor);

}  // namespace sw
