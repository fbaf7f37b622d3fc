#pragma once

#include "core/Editor.h"
#include "core/NotedWork.h"
#include "core/WorkSnapshot.h"

namespace sw {

// The keys that undo and redo, as a DOS keyboard gives Ctrl+Z and Ctrl+Y.
inline constexpr char kUndoKey = 26;
inline constexpr char kRedoKey = 25;

// The parts of the editor that make up the work, as noting it reads them.
WorkInView WorkOf(Editor& editor);
// The whole work as the editor holds it now.
WorkSnapshot TakeWorkSnapshot(Editor& editor);

// Notes the work before a command, so that what the command changes can be told afterwards. What
// changed since the last noting (an undo, a page turned) is taken in without becoming a step.
void BeginStep(Editor& editor);
// Keeps what the command that ran since BeginStep changed in the work as one step of the history;
// a command that changed nothing, or that ended the program, leaves no step.
void KeepChange(Editor& editor);

// Runs one command as the user sees it, a menu with whatever its item does or a press with the
// drag that follows, and keeps its change as one step.
template <typename Body>
void RunAsStep(Editor& editor, Body&& body) {
  BeginStep(editor);
  body();
  KeepChange(editor);
}

// Gives the runs of `array` their elements of one side.
void PatchArray(IntArray& array, const ArrayChange& change, StepSide side);

// Ctrl+Z: puts the work back as it was before the last step still done, showing the page that was
// in view then. Ctrl+Y: does the last undone step again. With nothing to undo or redo the speaker
// beeps and nothing changes.
void UndoChange(Editor& editor);
void RedoChange(Editor& editor);

}  // namespace sw
