#include "operations/BlockText.h"

#include <string>

#include "core/Cursor.h"
#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "operations/BlockPlacement.h"
#include "toolkit/LineInput.h"
#include "toolkit/Prompts.h"

namespace sw {
namespace {

constexpr int kLongestText = 6;

// The text image is taken from the prompt line where the text was echoed, and that is where it is
// stamped from. A Get or Put from the button bar during the placement clears the prompt area
// without ending the placement, so the image is drawn back from its copy before every stamp.
void PlaceText(Editor& editor, int length) {
  Screen& screen = editor.screen;
  const ScreenBox source = PromptTextImage(editor.PromptCol, editor.PromptRow, length);
  IntArray image(ImageArraySize(source.Width(), source.Height()));
  screen.GetImage(source, image);
  // Every character cell but the last one's rightmost column, and none of the cells' bottom row.
  const int w = 8 * length - 2;
  const int h = 6;
  editor.CursorX = 1;
  editor.CursorY = 1;
  for (;;) {
    ShowPrompt(editor, {"Add Text: Select area to print text.", ">", "Press [Esc] to end."});
    screen.PutImage(source.x1, source.y1, image, 0, PutAction::Xor);
    const PlacementStep step = PlaceBlock(editor, w, h);
    if (step == PlacementStep::End) return;
    if (step == PlacementStep::Place) {
      screen.PutImage(source.x1, source.y1, image, 0, PutAction::Pset);
      StampBlock(editor, w, h, source.x1, source.y1);
      RefreshEditGrid(editor);
    }
  }
}

}  // namespace

void AddTextCharacters(Editor& editor) {
  ShowPrompt(editor, {"Add Text: Select text color."});
  const int color = PickColor(editor);
  if (color >= 0) {
    ShowPrompt(editor, {"Add Text: Enter text string (6 char. max)", ">"});
    editor.screen.SetTextColor(color);
    const std::string text =
        TextField(editor, editor.PromptCol + 1, editor.PromptRow + 2, kLongestText);
    editor.screen.SetTextColor(kWhite);
    if (!text.empty()) PlaceText(editor, static_cast<int>(text.size()));
  }
  ShowDrawMode(editor);
}

}  // namespace sw
