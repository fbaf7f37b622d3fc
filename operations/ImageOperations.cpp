#include "operations/ImageOperations.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/Cursor.h"
#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "toolkit/InputLoop.h"
#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {

namespace {

// The frame's cells in the edit grid.
ScreenBox GridFrame(const Editor& editor) {
  return EditGridFrame(editor.FrameWidth, editor.FrameHeight, editor.EditGridTop);
}

// Exchanges a strip of the view with the one (dx, dy) further on, each taken whole as an image, so
// a flip costs one capture and one drawing per strip instead of a read and a write per pixel.
void ExchangeStrips(Editor& editor, const ScreenBox& strip, int dx, int dy) {
  Screen& screen = editor.screen;
  const ScreenBox other{strip.x1 + dx, strip.y1 + dy, strip.x2 + dx, strip.y2 + dy};
  IntArray first(ImageArraySize(strip.Width(), strip.Height()));
  IntArray second(ImageArraySize(strip.Width(), strip.Height()));
  screen.GetImage(strip, first);
  screen.GetImage(other, second);
  screen.PutImage(other.x1, other.y1, first, 0, PutAction::Pset);
  screen.PutImage(strip.x1, strip.y1, second, 0, PutAction::Pset);
}

// Column and row d of the view, from 0, across the whole view: the flips exchange them whole,
// whatever the frame's size.
ScreenBox ViewColumn(int d) {
  return {kActualSizeView.x1 + d, kActualSizeView.y1, kActualSizeView.x1 + d, kActualSizeView.y2};
}
ScreenBox ViewRow(int d) {
  return {kActualSizeView.x1, kActualSizeView.y1 + d, kActualSizeView.x2, kActualSizeView.y1 + d};
}

enum class Shift { Up, Down, Left, Right };

// The part of the frame that stays is captured, the view wiped and the part drawn back one pixel
// further on, which drops the strip pushed past the edge and leaves the vacated one blank.
void ShiftFrame(Editor& editor, Shift shift) {
  Screen& screen = editor.screen;
  const ScreenBox frame = ActualSizeFrame(editor.FrameWidth, editor.FrameHeight);
  int x1 = frame.x1, y1 = frame.y1, x2 = frame.x2, y2 = frame.y2;
  int toX = frame.x1, toY = frame.y1;
  switch (shift) {
    case Shift::Up:
      y1 = frame.y1 + 1;
      break;
    case Shift::Down:
      y2 = frame.y2 - 1;
      toY = frame.y1 + 1;
      break;
    case Shift::Left:
      x1 = frame.x1 + 1;
      break;
    case Shift::Right:
      x2 = frame.x2 - 1;
      toX = frame.x1 + 1;
      break;
  }
  // A frame one pixel across the direction of the shift keeps nothing.
  const bool keepsPart = x1 <= x2 && y1 <= y2;
  IntArray part(keepsPart ? ImageArraySize(x2 - x1 + 1, y2 - y1 + 1) : 2);
  if (keepsPart) screen.GetImage(x1, y1, x2, y2, part);
  // The wipe reaches one pixel past the view, into the blank gap inside its border.
  screen.ClearRect(kActualSizeView.x1, kActualSizeView.y1, kActualSizeView.x2 + 1,
                   kActualSizeView.y2 + 1);
  if (keepsPart) screen.PutImage(toX, toY, part, 0, PutAction::Xor);
}

void DrawArrowPanel(Editor& editor) {
  Screen& screen = editor.screen;
  const int px = 8 * editor.PromptCol;
  const int py = 8 * editor.PromptRow;
  screen.PutImage(px + 32, py + 40, editor.ArrowUpButton, 0, PutAction::Xor);
  screen.PutImage(px, py + 52, editor.ArrowLeftButton, 0, PutAction::Xor);
  screen.PutImage(px + 64, py + 52, editor.ArrowRightButton, 0, PutAction::Xor);
  screen.PutImage(px + 32, py + 64, editor.ArrowDownButton, 0, PutAction::Xor);
}

enum class PanelClick { Nothing, End, Move };

// Where a left click on the arrow panel lands. The panel's region reaches a little beyond the
// buttons; a click outside it, or on the command bar's "[Esc] Abort", ends the move.
PanelClick ClassifyPanelClick(const Editor& editor, int x, int y, Shift& shift) {
  const int px = 8 * editor.PromptCol;
  const int py = 8 * editor.PromptRow;
  if (kAbortCorner.Contains(x, y) || x < px - 8 || x > px + 128 || y > py + 88) {
    return PanelClick::End;
  }
  if (x >= px + 32 && x < px + 57) {
    if (y < py + 52) {
      shift = Shift::Up;
      return PanelClick::Move;
    }
    if (y > py + 64) {
      shift = Shift::Down;
      return PanelClick::Move;
    }
  }
  if (y > py + 52 && y < py + 64) {
    if (x > px + 64) {
      shift = Shift::Right;
      return PanelClick::Move;
    }
    if (x < px + 25) {
      shift = Shift::Left;
      return PanelClick::Move;
    }
  }
  return PanelClick::Nothing;
}

void ApplyShift(Editor& editor, Shift shift) {
  HidePointer(editor);
  ShiftFrame(editor, shift);
  RefreshEditGrid(editor);
  ShowPointer(editor);
}

constexpr std::string_view kRotateWarning[] = {
    "------------------------------", "         * WARNING *          ",
    "------------------------------", "",
    "   The routine to rotate an   ", " image works best with images ",
    " that are square (i.e. Frame  ", "   Size = 32 x 32). If the    ",
    "    image to be rotated is    ", "  wider than it is tall, or   ",
    " taller than it is wide, the  ", "   image will be cropped to   ",
    " make it square. For example, ", "   an image that is 48 x 32   ",
    " will be cropped to 32 x 32.  ", "",
    "    Proceed with Rotation?    ",
};

bool ConfirmRotation(Editor& editor) {
  OpenWindow(editor, 25, 15, 32, 21);
  Screen& screen = editor.screen;
  screen.SetTextColor(kWhite);
  int row = editor.WindowRow;
  for (std::string_view line : kRotateWarning) {
    if (!line.empty()) screen.PrintAt(row, editor.WindowCol, line);
    ++row;
  }
  const int answer = AskYesNoAbort(editor, editor.WindowCol + 4, editor.WindowRow + 18);
  CloseWindow(editor);
  return answer == 1;
}

}  // namespace

void HorizontalFlip(Editor& editor) {
  PrintPromptLine(editor, 0, 0, "Working...");
  const int last = editor.FrameWidth - 1;
  for (int d = 0; d <= last / 2; ++d) {
    ExchangeStrips(editor, ViewColumn(d), last - 2 * d, 0);
  }
  RefreshEditGrid(editor);
  ShowDrawMode(editor);
}

void VerticalFlip(Editor& editor) {
  PrintPromptLine(editor, 0, 0, "Working...");
  const int last = editor.FrameHeight - 1;
  for (int d = 0; d <= last / 2; ++d) {
    ExchangeStrips(editor, ViewRow(d), 0, last - 2 * d);
  }
  RefreshEditGrid(editor);
  ShowDrawMode(editor);
}

void FlopImage(Editor& editor) {
  HorizontalFlip(editor);
  VerticalFlip(editor);
}

// Every shift is final: the user nudges the picture until it sits right and then leaves with
// Enter or Esc, which both keep it.
void MoveImage(Editor& editor) {
  ShowPrompt(editor, {"Move Image: Use the cursor keys or ", "click on the arrow buttons to move",
                      "the image up, down, left or right."});
  PrintPromptLine(editor, 6, 16, "Press [Enter] or");
  PrintPromptLine(editor, 8, 16, "[Esc] to end.");
  DrawArrowPanel(editor);
  ShowPointer(editor);
  RunInputLoop(editor, LoopButtons::Left, NoPause,
               [&](const ModalInput& input) { return StepMoveImage(editor, input); });
  HidePointer(editor);
  ShowDrawMode(editor);
}

std::optional<Ended> StepMoveImage(Editor& editor, const ModalInput& input) {
  if (input.source == ModalInput::Source::Key) {
    if (input.key == "\r" || input.key == "\x1b") return Ended{};
    switch (ArrowOf(input.key)) {
      case Arrow::Up:
        ApplyShift(editor, Shift::Up);
        break;
      case Arrow::Right:
        ApplyShift(editor, Shift::Right);
        break;
      case Arrow::Down:
        ApplyShift(editor, Shift::Down);
        break;
      case Arrow::Left:
        ApplyShift(editor, Shift::Left);
        break;
      case Arrow::None:
        break;
    }
    return std::nullopt;
  }
  Shift shift = Shift::Up;
  const PanelClick click = ClassifyPanelClick(editor, input.press.x, input.press.y, shift);
  if (click == PanelClick::End) return Ended{};
  if (click == PanelClick::Move) ApplyShift(editor, shift);
  return std::nullopt;
}

// The frame is copied 1:1 into the top-left of the edit grid as a working copy and turned from
// there into the view, so the view can be written while the source is still intact. Only the
// frame's rectangle is copied: it always lies inside the frame's grid cells, which are cleared
// afterwards, so nothing of the copy is left beside a frame narrower than eight pixels or lower
// than six.
void RotateImage(Editor& editor, RotateDirection direction) {
  if (ConfirmRotation(editor)) {
    ShowPrompt(editor, {"Working..."});
    Screen& screen = editor.screen;
    const int width = editor.FrameWidth;
    const int height = editor.FrameHeight;
    const ScreenBox grid = GridFrame(editor);
    screen.ClearRect(grid);
    IntArray copy(ImageArraySize(width, height));
    screen.GetImage(ActualSizeFrame(width, height), copy);
    screen.PutImage(grid.x1, grid.y1, copy, 0, PutAction::Xor);
    screen.ClearRect(kActualSizeView);
    const int side = std::min(width, height);
    for (int r = 0; r < side; ++r) {
      for (int c = 0; c < side; ++c) {
        const int color = screen.GetPixel(grid.x1 + c, grid.y1 + r);
        if (direction == RotateDirection::Right) {
          screen.SetPixel(kActualSizeView.x1 + side - 1 - r, kActualSizeView.y1 + c, color);
        } else {
          screen.SetPixel(kActualSizeView.x1 + r, kActualSizeView.y1 + side - 1 - c, color);
        }
      }
    }
    screen.ClearRect(grid);
    RefreshEditGrid(editor);
  }
  ShowDrawMode(editor);
}

void RotateImageRight(Editor& editor) {
  RotateImage(editor, RotateDirection::Right);
}

void RotateImageLeft(Editor& editor) {
  RotateImage(editor, RotateDirection::Left);
}

void ReplaceImageColor(Editor& editor) {
  ShowPrompt(editor, {"Replace Color: Select the color to", "be replaced. (Use the palette.)"});
  const int from = PickColor(editor);
  if (from >= 0) {
    ShowPrompt(editor, {"Replace Color: Select the replacement", "color. (Use the palette.)"});
    const int to = PickColor(editor);
    if (to >= 0) {
      ShowPrompt(editor, {"Working..."});
      Screen& screen = editor.screen;
      for (int y = 0; y < editor.FrameHeight; ++y) {
        for (int x = 0; x < editor.FrameWidth; ++x) {
          if (screen.GetPixel(kActualSizeView.x1 + x, kActualSizeView.y1 + y) == from) {
            screen.SetPixel(kActualSizeView.x1 + x, kActualSizeView.y1 + y, to);
          }
        }
      }
      RefreshEditGrid(editor);
    }
  }
  ShowDrawMode(editor);
}

// Drawing a picture back over itself with PRESET turns every colour c into 15 - c. The edit grid
// is inverted the same way rather than refreshed, and the prompt line is left as it is.
void InverseCurrentImage(Editor& editor) {
  Screen& screen = editor.screen;
  const ScreenBox frame = ActualSizeFrame(editor.FrameWidth, editor.FrameHeight);
  IntArray view(ImageArraySize(frame.Width(), frame.Height()));
  screen.GetImage(frame, view);
  screen.PutImage(frame.x1, frame.y1, view, 0, PutAction::Preset);
  const ScreenBox cells = GridFrame(editor);
  IntArray grid(ImageArraySize(cells.Width(), cells.Height()));
  screen.GetImage(cells, grid);
  screen.PutImage(cells.x1, cells.y1, grid, 0, PutAction::Preset);
}

}  // namespace sw
