#include "operations/EraseFrames.h"

#include <cstddef>
#include <string_view>

#include "core/Cursor.h"
#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {
namespace {

// The three questions share one small window: a title line, "Are You Sure?" two rows below it and
// the answer bar two rows further down. True only for Yes.
bool AskAreYouSure(Editor& editor, int width, std::string_view title) {
  OpenWindow(editor, 29, 16, width, 7);
  Screen& screen = editor.screen;
  screen.SetTextColor(15);
  screen.PrintAt(editor.WindowRow, editor.WindowCol, title);
  screen.PrintAt(editor.WindowRow + 2, editor.WindowCol, "    Are You Sure?");
  const int answer = AskYesNoAbort(editor, editor.WindowCol, editor.WindowRow + 4);
  CloseWindow(editor);
  return answer == 1;
}

void EmptyStorageArea(Editor& editor) {
  editor.screen.ClearRect(kStorageArea);
  DrawStorageGrid(editor);
}

}  // namespace

void EraseActiveFrame(Editor& editor) {
  if (!AskAreYouSure(editor, 23, "  Erase Active Frame")) return;
  editor.screen.ClearRect(kActualSizeView);
  editor.screen.ClearRect(EditGridFrame(editor.FrameWidth, editor.FrameHeight, editor.EditGridTop));
  ResetDrawState(editor);
}

void ClearActivePage(Editor& editor) {
  if (!AskAreYouSure(editor, 22, "  Clear Active Page ")) return;
  EmptyStorageArea(editor);
}

// Page 1 comes into view without turning to it: every page is empty, so the pages are set up
// afresh, page 1 on the screen and pages 2 to 6 holding the picture of the empty storage area.
void ClearAllPages(Editor& editor) {
  if (!AskAreYouSure(editor, 22, "   Clear All Pages ")) return;
  editor.CurrentPage = 1;
  editor.FramePage[1].Redim(2);
  EmptyStorageArea(editor);
  for (int page = 2; page <= 6; ++page) {
    IntArray& array = editor.FramePage[static_cast<std::size_t>(page)];
    array.Redim(kPageArraySize);
    editor.screen.GetImage(kStorageArea, array);
  }
  ShowPageStatus(editor);
}

}  // namespace sw
