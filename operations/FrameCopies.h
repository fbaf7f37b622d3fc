#pragma once

#include "core/Editor.h"

namespace sw {

// Copies a stored frame to another slot, of any page; whatever the target held is lost.
void DuplicateFrame(Editor& editor);
// Swaps two stored frames of the page in view; the page cannot be turned while they are picked.
// Picking one slot twice leaves its frame as it was.
void ExchangeFrames(Editor& editor);
// Makes a stored frame the active frame and lays a second one over it, colour 0 transparent.
// Neither stored frame changes; the active frame's former content is lost, after the warning.
void OverlayFrames(Editor& editor);

}  // namespace sw
