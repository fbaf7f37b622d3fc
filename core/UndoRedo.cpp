#include "core/UndoRedo.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <optional>

#include "core/Cursor.h"
#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/Palette.h"
#include "core/ScreenRegions.h"

namespace sw {
namespace {

IntArray& PageArray(Editor& editor, int page) {
  return editor.FramePage[static_cast<std::size_t>(page)];
}

// A page array that holds no picture yet stands for an empty page, as in a snapshot.
IntArray& PagePicture(Editor& editor, int page) {
  IntArray& array = PageArray(editor, page);
  if (array.Size() != kPageArraySize) array = EmptyPagePicture();
  return array;
}

void Put(Editor& editor, const ScreenBox& box, const IntArray& picture) {
  const bool drawn = editor.screen.PutImage(box.x1, box.y1, picture, 0, PutAction::Pset);
  assert(drawn && "a picture taken from a region fits back into it");
  (void)drawn;
}

// Turns to `page` as the page keys do, without the status line, which is printed once at the end.
void ShowPage(Editor& editor, int page) {
  if (page == editor.CurrentPage) return;
  IntArray& left = PageArray(editor, editor.CurrentPage);
  left.Redim(kPageArraySize);
  editor.screen.GetImage(kStorageArea, left);
  Put(editor, kStorageArea, PagePicture(editor, page));
  PageArray(editor, page).Redim(2);
  editor.CurrentPage = page;
}

// A page not in view is patched where it is kept. A picture on the screen is taken, patched and
// drawn again, only the band of rows its runs lie in: each row of the picture is its four plane
// runs, so the band holds the same elements as the whole picture, one row count further on. The
// size words never change, and nothing past the last row is on the screen.
void PutArrayChange(Editor& editor, const ArrayChange& change, StepSide side) {
  if (change.array != ArrayChange::kView && change.array != editor.CurrentPage) {
    PatchArray(PagePicture(editor, change.array), change, side);
    return;
  }
  if (change.runs.empty()) return;
  const ScreenBox box = change.array == ArrayChange::kView ? kActualSizeView : kStorageArea;
  const int rowElements = 2 * PlaneBytes(box.Width());
  const ArrayChange::Run& lastRun = change.runs.back();
  const int firstRow = std::max(0, change.runs.front().first - 2) / rowElements;
  const int lastRow =
      std::min(box.Height() - 1, std::max(0, lastRun.first + lastRun.count - 1 - 2) / rowElements);
  const ScreenBox band{box.x1, box.y1 + firstRow, box.x2, box.y1 + lastRow};
  IntArray picture(ImageArraySize(band.Width(), band.Height()));
  editor.screen.GetImage(band, picture);
  const std::vector<int16_t>& values = side == StepSide::Before ? change.before : change.after;
  const int shift = firstRow * rowElements;
  std::size_t next = 0;
  for (const ArrayChange::Run& run : change.runs) {
    for (int k = 0; k < run.count; ++k, ++next) {
      const int at = run.first + k - shift;
      if (run.first + k >= 2 && at >= 2 && at < picture.Size()) picture[at] = values[next];
    }
  }
  Put(editor, band, picture);
}

// The screen as at the end of a command: a new frame size wipes the grid for its new edge lines,
// the grid is painted from the view, and the status box and the prompt area are printed again.
void PutStepSide(Editor& editor, const WorkStep& step, StepSide side) {
  const WorkSettings& settings = step.Settings(side);
  ShowPage(editor, settings.currentPage);
  for (const ArrayChange& change : step.arrays)
    PutArrayChange(editor, change, side);
  const std::vector<std::string>& patterns =
      side == StepSide::Before ? step.patternsBefore : step.patternsAfter;
  for (std::size_t n = 0; n < patterns.size(); ++n)
    editor.UserPatterns[n] = patterns[n];
  editor.ProgramColorsInverted = settings.programColorsInverted;
  TakeOverPalette(editor, settings.palette);

  const bool resized =
      settings.frameWidth != editor.FrameWidth || settings.frameHeight != editor.FrameHeight;
  editor.FrameWidth = settings.frameWidth;
  editor.FrameHeight = settings.frameHeight;
  if (resized) {
    editor.screen.ClearRect(EditGridCells(editor.EditGridTop));
    DrawFrameSizeLines(editor);
  }
  RefreshEditGrid(editor);
  ShowPageStatus(editor);
  // A line's first end or a chain's last point may lie in what was just put back.
  ResetDrawState(editor);
  editor.ShownDrawMode = editor.DrawMode;
  ShowDrawMode(editor);
}

}  // namespace

void PatchArray(IntArray& array, const ArrayChange& change, StepSide side) {
  const std::vector<int16_t>& values = side == StepSide::Before ? change.before : change.after;
  std::size_t next = 0;
  for (const ArrayChange::Run& run : change.runs) {
    for (int k = 0; k < run.count; ++k)
      array[run.first + k] = values[next++];
  }
}

WorkInView WorkOf(Editor& editor) {
  return {
      editor.screen,      editor.FramePage,    editor.CurrentPage,           editor.FrameWidth,
      editor.FrameHeight, editor.PaletteArray, editor.ProgramColorsInverted, editor.UserPatterns};
}

WorkSnapshot TakeWorkSnapshot(Editor& editor) {
  return TakeWorkSnapshot(WorkOf(editor));
}

void BeginStep(Editor& editor) {
  editor.WorkAsNoted.Update(WorkOf(editor));
}

void KeepChange(Editor& editor) {
  if (editor.QuitRequested) return;
  if (std::optional<WorkStep> step = editor.WorkAsNoted.Update(WorkOf(editor))) {
    editor.ChangeHistory.Add(std::move(*step));
  }
}

void UndoChange(Editor& editor) {
  const WorkStep* step = editor.ChangeHistory.TakeUndo();
  if (step == nullptr) {
    editor.speaker.Beep();
    return;
  }
  PutStepSide(editor, *step, StepSide::Before);
}

void RedoChange(Editor& editor) {
  const WorkStep* step = editor.ChangeHistory.TakeRedo();
  if (step == nullptr) {
    editor.speaker.Beep();
    return;
  }
  PutStepSide(editor, *step, StepSide::After);
}

}  // namespace sw
