#include "operations/BlockPlacement.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "core/Cursor.h"
#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "toolkit/InputLoop.h"
#include "toolkit/Prompts.h"

namespace sw {
namespace {

constexpr ScreenBox kWholeScreen{0, 0, kScreenWidth - 1, kScreenHeight - 1};

bool CursorInFrame(const Editor& editor) {
  return editor.CursorX >= 1 && editor.CursorY >= 1 && editor.CursorX <= editor.FrameWidth &&
         editor.CursorY <= editor.FrameHeight;
}

PlacementStep ApplyKey(Editor& editor, std::string_view key) {
  if (const int scanCode = ScanCodeOf(key); scanCode >= 0) {
    if (scanCode == kScanPageUp) {
      PreviousPage(editor);
    } else if (scanCode == kScanPageDown) {
      NextPage(editor);
    } else {
      MoveCursorByKey(editor, scanCode);
    }
    return PlacementStep::Continue;
  }
  if (key == "G" || key == "g") {
    GetFrame(editor);
    return PlacementStep::Again;
  }
  if (key == "P" || key == "p") {
    PutFrame(editor);
    return PlacementStep::Again;
  }
  if (key == "\r") return CursorInFrame(editor) ? PlacementStep::Place : PlacementStep::Continue;
  if (key == "\x1b") return PlacementStep::End;
  return PlacementStep::Continue;
}

// The edit grid is the same region the point pick takes a press in, so a press on the command bar
// above it ends the placement rather than putting the cursor on a row above the frame.
PlacementStep ApplyLeftPress(Editor& editor, int x, int y) {
  if (InEditGrid(editor, x, y)) {
    MoveCursorToPixel(editor, x, y);
    return CursorInFrame(editor) ? PlacementStep::Place : PlacementStep::Continue;
  }
  if (kActualSizeClick.Contains(x, y)) {
    PutFrame(editor);
    return PlacementStep::Again;
  }
  if (y > kStorageArea.y1) {
    GetFrame(editor);
    return PlacementStep::Again;
  }
  // The buttons work without ending the placement; its prompt comes back only after the next
  // stamp.
  if (kButtonBarClick.Contains(x, y)) {
    if (kGetFrameButton.Contains(x, y)) {
      GetFrame(editor);
    } else if (kPutFrameButton.Contains(x, y)) {
      PutFrame(editor);
    } else if (kPageUpButton.Contains(x, y)) {
      PreviousPage(editor);
    } else if (kPageDownButton.Contains(x, y)) {
      NextPage(editor);
    }
    return PlacementStep::Continue;
  }
  return PlacementStep::End;
}

ScreenBox CornerCell(const Editor& editor, int column, int row) {
  return EditGridCell(column, row, editor.EditGridTop);
}

}  // namespace

PlacementStep StepPlacement(Editor& editor, const PlacementInput& input) {
  if (input.button == 0) return ApplyLeftPress(editor, input.x, input.y);
  if (input.button == 1) {
    if (InEditGrid(editor, input.x, input.y)) MoveCursorToPixel(editor, input.x, input.y);
    return PlacementStep::Continue;
  }
  return ApplyKey(editor, input.key);
}

// No marker is drawn on the cursor's cell or on a cell another marker covers, so each one saves
// what its cell showed before the cursor and the markers came, and putting them back in any order
// restores the screen. A cell reaching below the screen could not be saved whole; its marker is
// left out altogether rather than drawn in part.
void ShowCornerMarkers(Editor& editor, BlockPlacement& placement) {
  const int x = editor.CursorX;
  const int y = editor.CursorY;
  const ScreenBox cells[3] = {CornerCell(editor, x + placement.w, y),
                              CornerCell(editor, x, y + placement.h),
                              CornerCell(editor, x + placement.w, y + placement.h)};
  const ScreenBox cursorCell = CornerCell(editor, x, y);
  Screen& screen = editor.screen;
  for (int k = 0; k < 3; ++k) {
    CornerMarkers::Marker& marker = placement.corners.markers[static_cast<std::size_t>(k)];
    const ScreenBox& cell = cells[k];
    const bool onScreen =
        kWholeScreen.Contains(cell.x1, cell.y1) && kWholeScreen.Contains(cell.x2, cell.y2);
    const bool covered = cell == cursorCell || std::find(cells, cells + k, cell) != cells + k;
    marker.shown = onScreen && !covered;
    if (!marker.shown) continue;
    marker.cell = cell;
    screen.GetImage(cell, marker.under);
    screen.PutImage(cell.x1, cell.y1, editor.CursorBlock, 0, PutAction::Pset);
  }
}

void FlashCornerMarkers(Editor& editor, const BlockPlacement& placement) {
  for (const CornerMarkers::Marker& marker : placement.corners.markers) {
    if (marker.shown) {
      editor.screen.PutImage(marker.cell.x1, marker.cell.y1, editor.CursorBlock, 0, PutAction::Xor);
    }
  }
}

void RemoveCornerMarkers(Editor& editor, BlockPlacement& placement) {
  for (CornerMarkers::Marker& marker : placement.corners.markers) {
    if (!marker.shown) continue;
    editor.screen.PutImage(marker.cell.x1, marker.cell.y1, marker.under, 0, PutAction::Pset);
    marker.shown = false;
  }
}

// A key is read before the buttons are queried, and a key that ends the placement ends it before
// they are: a press made after it is left for whatever runs next.
PlacementStep PlaceBlock(Editor& editor, int w, int h) {
  BlockPlacement placement;
  placement.w = w;
  placement.h = h;
  const auto blink = [&] {
    CursorOn(editor);
    ShowCornerMarkers(editor, placement);
    PauseWithPointer(editor, 0.05);
    CursorBlink(editor);
    FlashCornerMarkers(editor, placement);
    PauseWithPointer(editor, 0.01);
    RemoveCornerMarkers(editor, placement);
    PauseWithPointer(editor, 0.05);
    ShowCursorPosition(editor);
  };
  // A right press only moves the cursor and never ends the placement.
  return RunInputLoop(
      editor, LoopButtons::LeftThenRight, blink,
      [&](const ModalInput& input) -> std::optional<PlacementStep> {
        PlacementStep step = PlacementStep::Continue;
        switch (input.source) {
          case ModalInput::Source::Key:
            step = StepPlacement(editor, PlacementInput::Key(input.key));
            break;
          case ModalInput::Source::LeftButton:
            step = StepPlacement(editor, PlacementInput::Press(0, input.press.x, input.press.y));
            break;
          case ModalInput::Source::RightButton:
            StepPlacement(editor, PlacementInput::Press(1, input.press.x, input.press.y));
            break;
        }
        if (step == PlacementStep::Continue) return std::nullopt;
        return step;
      });
}

void StampBlock(Editor& editor, int w, int h, int sx, int sy) {
  assert(editor.CursorX >= 1 && editor.CursorY >= 1);
  Screen& screen = editor.screen;
  const int lastColumn = std::min(w, editor.FrameWidth - editor.CursorX);
  const int lastRow = std::min(h, editor.FrameHeight - editor.CursorY);
  for (int i = 0; i <= lastRow; ++i) {
    for (int j = 0; j <= lastColumn; ++j) {
      const int color = screen.GetPixel(sx + j, sy + i);
      if (color > 0) {
        screen.SetPixel(ViewPixelX(editor.CursorX + j), ViewPixelY(editor.CursorY + i), color);
      }
    }
  }
}

}  // namespace sw
