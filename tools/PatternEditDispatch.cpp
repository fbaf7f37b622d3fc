/*
 * Describes the pattern edit mode as one constant table that ties keys, bar fields and clicks to
 * commands, and hands that table to the shared mode code. An entry also says whether the banner is
 * printed again after its command. The mode's life hangs on PatternEditActive: EnterPatternEdit
 * sets it, PatternEditLasts reads it and LeavePatternEditMode clears it.
 */
#include "tools/PatternEditDispatch.h"

#include "core/Cursor.h"
#include "core/FrameStore.h"
#include "core/ModeMenu.h"
#include "operations/BlockGraphicsMenu.h"
#include "operations/EraseFrames.h"
#include "operations/ImageMenu.h"
#include "toolkit/Prompts.h"
#include "tools/ColorMenu.h"
#include "tools/PatternEditMenus.h"

namespace sw {
namespace {

void AskQuit(Editor& editor) {
  ConfirmExit(editor);
}

bool PatternEditLasts(const Editor& editor) {
  return editor.PatternEditActive != 0;
}

// The commands that print their own prompts leave the drawing-mode label behind them.
constexpr ModeCommand Banner(Command command) {
  return {command, RunAs::ThenBanner};
}
// No banner follows these commands. Leaving is one of them, as LeavePatternEdit prints its own
// prompt next.
constexpr ModeCommand Plain(Command command) {
  return {command, RunAs::Plain};
}
// Fills a place in the bars below, so that the entries after it keep their positions.
constexpr ModeCommand kNothing{};

// D is not among them.
constexpr ModeKey kKeys[] = {{"Mm", Banner(ModeMenu)},
                             {"Ss", Banner(PatternEditShapeMenu)},
                             {"Cc", Banner(ColorMenu)},
                             {"Ee", Banner(PatternEditEraseMenu)},
                             {"Ii", Banner(ManipulateImageMenu)},
                             {"Ff", Banner(PatternEditFramesMenu)},
                             {"Bb", Banner(BlockGraphicsMenu)},
                             {"Qq", Plain(AskQuit)},
                             {"Gg", Banner(GetFrame)},
                             {"Pp", Banner(PutFrame)},
                             {"\b", Plain(EraseActiveFrame)},
                             {"\x1b", Plain(LeavePatternEditMode)},
                             {"<,", Plain(StepColorDown)},
                             {">.", Plain(StepColorUp)}};

// Several inputs lead to one command: GetFrame is reached by G, by the first button and by a click
// on the storage area, PutFrame by P, by the second button and by a click on the actual-size view.
// Keep their RunAs alike, or the banner would come back after one way and not after another.
constexpr Mode kPatternEditMode{
    .keys = kKeys,
    // The page keys go to the cursor keys, which ignore them.
    // The Disk field does nothing here.
    .commandBar = {{kNothing, Banner(ModeMenu), Banner(PatternEditShapeMenu), Banner(ColorMenu),
                    Banner(PatternEditEraseMenu), Banner(ManipulateImageMenu),
                    Banner(PatternEditFramesMenu), Banner(BlockGraphicsMenu), Plain(AskQuit),
                    kNothing}},
    .abortCorner = Plain(LeavePatternEditMode),
    // The page buttons do nothing here.
    .buttonBar = {{Banner(GetFrame), Banner(PutFrame), kNothing, kNothing,
                   Plain(EraseActiveFrame)}},
    .actualSizeClick = Banner(PutFrame),
    .storageClick = Banner(GetFrame),
    .gridPress = RunAs::Plain,
    .banner = ShowPatternEditBanner,
    .lasts = PatternEditLasts,
};

}  // namespace

// Only clears the flag. The pictures and the frame size are given back by LeavePatternEdit, which
// CreateFillPatterns calls after its loop has ended.
void LeavePatternEditMode(Editor& editor) {
  editor.PatternEditActive = 0;
}

const Mode& PatternEditMode() {
  return kPatternEditMode;
}

void DispatchPatternEditKey(Editor& editor, std::string_view key) {
  DispatchModeKey(editor, kPatternEditMode, key);
}

}  // namespace sw
