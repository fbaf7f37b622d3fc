#pragma once

#include <optional>
#include <string>

#include "core/Editor.h"
#include "formats/IntArray.h"
#include "formats/SetFile.h"

namespace sw {

// The steps of a set load between the file list and the placing of the frames.

// Reads the description `setName` in FilePath and judges it: nothing when it is missing,
// unreadable or refused, after its box. Frames larger than 48 x 32 get "Frame Size Too Large.";
// no frames, frames without pixels, or more elements than one integer array holds get the
// wrong-size box.
std::optional<SetDescription> LoadSetDescription(Editor& editor, const std::string& setName);
// Reads the frames file into `frames` and test-draws them, up to ten times while they fail.
// ErrorFlag 1 after a read failure, 2 when the frames never drew, else 0.
void LoadAndProveFrames(Editor& editor, const std::string& fullName,
                        const SetDescription& description, IntArray& frames);
// The " Change to new frame size?" question when the set's frames are not of the current size;
// Yes makes theirs the frame size and draws the edit grid's new edge.
void OfferSetFrameSize(Editor& editor, const SetDescription& description);

}  // namespace sw
