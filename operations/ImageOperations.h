#pragma once

#include <optional>

#include "core/Editor.h"
#include "toolkit/InputLoop.h"

namespace sw {

void HorizontalFlip(Editor& editor);
void VerticalFlip(Editor& editor);
void FlopImage(Editor& editor);
void MoveImage(Editor& editor);
// One input of Move Image, with the pointer shown and the arrow panel drawn: the arrow keys and
// the panel's buttons shift the frame one pixel, each shift final; Enter, Esc, a press outside the
// panel or on "[Esc] Abort" end it.
std::optional<Ended> StepMoveImage(Editor& editor, const ModalInput& input);
enum class RotateDirection { Right, Left };
void RotateImage(Editor& editor, RotateDirection direction);
void RotateImageRight(Editor& editor);
void RotateImageLeft(Editor& editor);
void ReplaceImageColor(Editor& editor);
void InverseCurrentImage(Editor& editor);

}  // namespace sw
