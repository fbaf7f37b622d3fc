#pragma once

#include "core/Editor.h"
#include "core/WorkSnapshot.h"

namespace sw {

// The keys that undo and redo, as a DOS keyboard gives Ctrl+Z and Ctrl+Y.
inline constexpr char kUndoKey = 26;
inline constexpr char kRedoKey = 25;

// The snapshot knows nothing of the editor, so that the editor can hold the history of them;
// taking one from the editor's state lives here, above both. The page in view is read from the
// screen, the others are copied from their page arrays. A page array that holds no picture yet
// (an editor that has not started up) counts as an empty page.
WorkSnapshot TakeWorkSnapshot(Editor& editor);

// Keeps what the command that ran since `before` was taken changed in the work as one step of the
// history; a command that changed nothing, or that ended the program, leaves no step.
void KeepChange(Editor& editor, const WorkSnapshot& before);

// Runs one command as the user sees it, a menu with whatever its item does or a press with the
// drag that follows, and keeps its change as one step.
template <typename Body>
void RunAsStep(Editor& editor, Body&& body) {
  const WorkSnapshot before = TakeWorkSnapshot(editor);
  body();
  KeepChange(editor, before);
}

// Ctrl+Z: puts the work back as it was before the last step still done, showing the page that was
// in view then. Ctrl+Y: does the last undone step again. With nothing to undo or redo the speaker
// beeps and nothing changes.
void UndoChange(Editor& editor);
void RedoChange(Editor& editor);

}  // namespace sw
