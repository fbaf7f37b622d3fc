#pragma once

#include "core/Editor.h"

namespace sw {

// The block commands on a rectangle of the active frame picked with two corners, in either order.
// Picking the same pixel twice, or cancelling a pick, does nothing.
void BlockErase(Editor& editor);
// The block is cut out of the frame (or copied) into the buffer shown where the palette was, and
// stamped at places the user chooses until Esc, across Get, Put and page turns; the buffer's
// colour-0 pixels are transparent.
enum class BufferMode { Cut, Copy };
void CutOrCopyBlock(Editor& editor, BufferMode mode);
void CutAndPaste(Editor& editor);
void CopyAndStamp(Editor& editor);

}  // namespace sw
