/*
 * Binds keys, bar buttons and screen clicks to editor commands through constant tables, gathered
 * in one Mode that the runner behind core/Mode.h reads. An entry pairs a function with a RunAs
 * tag, so a binding is changed in the tables and not in branching code. The whole pass, the lone
 * key and the lone mouse check hand over the same Mode, which keeps their bindings identical.
 */
#include "shell/Dispatch.h"

#include "core/Cursor.h"
#include "core/FrameStore.h"
#include "core/ModeMenu.h"
#include "core/UndoRedo.h"
#include "files/DiskMenu.h"
#include "operations/BlockGraphicsMenu.h"
#include "operations/EraseClearMenu.h"
#include "operations/EraseFrames.h"
#include "operations/ImageMenu.h"
#include "operations/ManipulateFramesMenu.h"
#include "toolkit/Prompts.h"
#include "tools/ColorMenu.h"
#include "tools/ShapeMenu.h"

namespace sw {
namespace {

// Hands nothing back: the loop in RunStartup learns of a quit from editor.QuitRequested.
void Quit(Editor& editor) {
  ConfirmExit(editor);
}

constexpr ModeCommand Step(Command command) {
  return {command, RunAs::Step};
}

// Undo and redo change the work but are no steps of their own.
constexpr ModeKey kKeys[] = {{{&kUndoKey, 1}, {UndoChange, RunAs::Plain}},
                             {{&kRedoKey, 1}, {RedoChange, RunAs::Plain}},
                             {"Dd", Step(DiskMenu)},
                             {"Mm", Step(ModeMenu)},
                             {"Ss", Step(ShapeMenu)},
                             {"Cc", Step(ColorMenu)},
                             {"Ee", Step(EraseClearMenu)},
                             {"Ii", Step(ManipulateImageMenu)},
                             {"Ff", Step(ManipulateFramesMenu)},
                             {"Bb", Step(BlockGraphicsMenu)},
                             {"Qq", Step(Quit)},
                             {"Gg", Step(GetFrame)},
                             {"Pp", Step(PutFrame)},
                             {"\b", Step(EraseActiveFrame)},
                             {"<,", Step(StepColorDown)},
                             {">.", Step(StepColorUp)}};

// Only the main loop turns pages with these keys: the cursor steps are shared with the point
// pick, which ignores the page keys.
constexpr ModeScanKey kScanKeys[] = {{kScanPageUp, {PreviousPage, RunAs::Plain}},
                                     {kScanPageDown, {NextPage, RunAs::Plain}}};

// The bars are positional: an entry's place decides which button it serves, so moving one rebinds
// buttons. The nine commands before the empty tenth place are also the letter commands of kKeys,
// so a change to one list usually needs the same change in the other.
constexpr Mode kMainMode{
    .keys = kKeys,
    .scanKeys = kScanKeys,
    // "[Esc] Abort" does nothing here.
    .commandBar = {{Step(DiskMenu), Step(ModeMenu), Step(ShapeMenu), Step(ColorMenu),
                    Step(EraseClearMenu), Step(ManipulateImageMenu), Step(ManipulateFramesMenu),
                    Step(BlockGraphicsMenu), Step(Quit), ModeCommand{}}},
    .buttonBar = {{Step(GetFrame), Step(PutFrame), Step(PreviousPage), Step(NextPage),
                   Step(EraseActiveFrame)}},
    .actualSizeClick = Step(PutFrame),
    .storageClick = Step(GetFrame),
    .gridPress = RunAs::Step,
    .showsDrawMode = true,
};

}  // namespace

// The constant has static storage, so a caller may keep the reference for the whole run.
const Mode& MainMode() {
  return kMainMode;
}

void MainLoopPass(Editor& editor) {
  RunModePass(editor, kMainMode);
}

void HandleKey(Editor& editor) {
  HandleModeKey(editor, kMainMode);
}

void HandleMouse(Editor& editor) {
  HandleModeMouse(editor, kMainMode);
}

}  // namespace sw
