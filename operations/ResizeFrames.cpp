#include "operations/ResizeFrames.h"

#include <string>
#include <string_view>

#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "toolkit/LineInput.h"
#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {
namespace {

struct WindowLine {
  int row;
  std::string_view text;
};
constexpr WindowLine kExplanation[] = {
    {0, "------------------------------"},  {1, "        RESIZE  FRAMES        "},
    {2, "------------------------------"},  {4, " This option allows you to   "},
    {5, " change the height and width  "},  {6, " of your frames. Any image in "},
    {7, " the active frame will be     "},  {8, " cropped to fit the new       "},
    {9, " dimensions.                  "},  {10, "                              "},
    {11, " Resize Frames?               "},
};

void PrintInWindow(Editor& editor, int row, std::string_view text) {
  editor.screen.PrintAt(editor.WindowRow + row, editor.WindowCol, text);
}

// Asks on one row of the window until the entry lies within 1 to `largest`. An empty entry reads
// as 0 and is asked again like any other number out of range; there is no way out but a valid
// number.
int AskDimension(Editor& editor, int row, std::string_view label, int largest) {
  for (;;) {
    PrintInWindow(editor, row, std::string(30, ' '));
    PrintInWindow(editor, row, label);
    const int value = IntegerField(editor, editor.WindowCol + static_cast<int>(label.size()),
                                   editor.WindowRow + row, 2, 1);
    if (value >= 1 && value <= largest) return value;
  }
}

}  // namespace

// The view beyond the old frame is blank, so capturing the new size from the view's corner crops
// a smaller frame and pads a larger one with blank pixels. The old size's edge lines in the edit
// grid are drawn over in colour 0 and the new ones in white; for 48 x 32 the old edge lies on the
// grid's outer border, so the border is drawn again last.
void ResizeFrames(Editor& editor) {
  Screen& screen = editor.screen;
  OpenWindow(editor, 25, 15, 32, 18);
  screen.SetTextColor(kWhite);
  for (const WindowLine& line : kExplanation)
    PrintInWindow(editor, line.row, line.text);
  if (AskYesNoAbort(editor, editor.WindowCol + 1, editor.WindowRow + 13) != 1) {
    CloseWindow(editor);
    return;
  }
  PrintInWindow(editor, 11, std::string(29, ' '));
  PrintInWindow(editor, 12, std::string(29, ' '));
  PrintInWindow(editor, 13, std::string(30, ' '));
  const int width = AskDimension(editor, 12, " New Width: ", 48);
  const int height = AskDimension(editor, 14, " New Height: ", 32);
  CloseWindow(editor);

  IntArray kept(ImageArraySize(width, height));
  screen.GetImage(ActualSizeFrame(width, height), kept);
  screen.ClearRect(kActualSizeView);
  screen.ClearRect(EditGridCells(editor.EditGridTop));
  screen.PutImage(kActualSizeView.x1, kActualSizeView.y1, kept, 0, PutAction::Xor);

  DrawFrameSizeLines(editor, 0);
  editor.FrameWidth = width;
  editor.FrameHeight = height;
  DrawFrameSizeLines(editor, kWhite);
  DrawEditGridBorder(editor);
  RefreshEditGrid(editor);
  ShowPageStatus(editor);
}

}  // namespace sw
