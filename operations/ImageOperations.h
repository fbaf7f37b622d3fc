#pragma once

#include "core/Editor.h"

namespace sw {

void HorizontalFlip(Editor& editor);
void VerticalFlip(Editor& editor);
void FlopImage(Editor& editor);
void MoveImage(Editor& editor);
enum class RotateDirection { Right, Left };
void RotateImage(Editor& editor, RotateDirection direction);
void RotateImageRight(Editor& editor);
void RotateImageLeft(Editor& editor);
void ReplaceImageColor(Editor& editor);
void InverseCurrentImage(Editor& editor);

}  // namespace sw
