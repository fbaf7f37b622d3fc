#pragma once

#include "formats/FrameImage.h"
#include "screen/ScreenRects.h"

namespace sw {

// The places of the main screen, in screen pixels. Every command that draws in a region, reads
// it or tests a click against it takes the region from here. Click tests are inclusive boxes: a
// zone described as "364 < x < 636" is the box from 365 to 635.

// The command bar: the inverse-video top line of menus, y 0 to 8.
inline constexpr ScreenBox kCommandBar{0, 0, 639, 8};

// The fields of the command bar by x. Each label's field runs from the right pixel of the
// separator before it to the left pixel of the separator after it.
enum class CommandBarField { Disk, Mode, Shape, Color, Erase, Image, Frame, Block, Quit, Abort };
inline constexpr int kCommandBarFieldCount = 10;
// The last x of each field, in the order of CommandBarField; the next field starts one pixel on.
inline constexpr int kCommandBarFieldRight[kCommandBarFieldCount] = {51,  107, 171, 235, 299,
                                                                     363, 427, 491, 547, 639};
inline constexpr CommandBarField CommandBarFieldAt(int x) {
  int field = 0;
  while (field < kCommandBarFieldCount - 1 && x > kCommandBarFieldRight[field])
    ++field;
  return static_cast<CommandBarField>(field);
}
inline constexpr ScreenBox CommandBarFieldBox(CommandBarField field) {
  const int k = static_cast<int>(field);
  return {k == 0 ? 0 : kCommandBarFieldRight[k - 1] + 1, kCommandBar.y1, kCommandBarFieldRight[k],
          kCommandBar.y2};
}
// Where a press ends a loop that runs outside the menus (moving the image, playing frames): the
// "[Esc] Abort" field without its first pixel column.
inline constexpr ScreenBox kAbortCorner{549, 0, 639, 8};

// The edit grid: frame pixel (i, j), both from 1, is magnified to the 6 x 6 cell from
// (6i - 5, top + 6j - 5), where top is the grid's top border line (EditGridTop).
inline constexpr int kEditGridScale = 6;
inline constexpr ScreenBox EditGridBorder(int editGridTop) {
  return {0, editGridTop, 289, editGridTop + 193};
}
// The cells inside the border, for the largest frame; also where a press counts as one in the grid.
inline constexpr ScreenBox EditGridCells(int editGridTop) {
  return {1, editGridTop + 1, 288, editGridTop + 192};
}
inline constexpr ScreenBox EditGridCell(int i, int j, int editGridTop) {
  return {6 * i - 5, editGridTop + 6 * j - 5, 6 * i, editGridTop + 6 * j};
}
// The cells of a frame of the given size: the part of the grid the frame fills.
inline constexpr ScreenBox EditGridFrame(int widthPixels, int heightPixels, int editGridTop) {
  return {1, editGridTop + 1, 6 * widthPixels, editGridTop + 6 * heightPixels};
}
// The frame cell column and row under an edit grid pixel.
inline constexpr int EditGridColumnAt(int x) {
  return (x + 5) / 6;
}
inline constexpr int EditGridRowAt(int y, int editGridTop) {
  return (y - editGridTop + 5) / 6;
}

// The actual-size view: the active frame's pixel (i, j) is the screen pixel (302 + i, 158 + j).
inline constexpr ScreenBox kActualSizeView{303, 159, 350, 190};
inline constexpr int ViewPixelX(int i) {
  return kActualSizeView.x1 - 1 + i;
}
inline constexpr int ViewPixelY(int j) {
  return kActualSizeView.y1 - 1 + j;
}
// The part of the view a frame of the given size fills, from the view's top-left corner.
inline constexpr ScreenBox ActualSizeFrame(int widthPixels, int heightPixels) {
  return {kActualSizeView.x1, kActualSizeView.y1, ViewPixelX(widthPixels),
          ViewPixelY(heightPixels)};
}
// The view's border lines lie at x 300 and 353, y 156 and 193; a press inside them is a Put.
inline constexpr ScreenBox kActualSizeBorder{300, 156, 353, 193};
inline constexpr ScreenBox kActualSizeClick{301, 157, 352, 192};
// The view's rows across to both side border lines: what a set load wipes before it draws the
// border again.
inline constexpr ScreenBox kActualSizeBand{300, 159, 353, 190};

// The palette: sixteen swatches between lines at x = 364 + 17c and y 156 and 193.
inline constexpr int kSwatchLeft = 364;
inline constexpr int kSwatchPitch = 17;
inline constexpr ScreenBox kPaletteLines{364, 156, 636, 193};
inline constexpr ScreenBox SwatchBox(int color) {
  return {kSwatchLeft + 1 + kSwatchPitch * color, 157, kSwatchLeft + 16 + kSwatchPitch * color,
          192};
}
// A press in here chooses the colour of the swatch under it (SwatchAt).
inline constexpr ScreenBox kPaletteClick{365, 157, 635, 192};
inline constexpr int SwatchAt(int x) {
  return (x - kSwatchLeft) / kSwatchPitch;
}
// The down arrow above the current colour, 8 x 8 from (369 + 17c, 148).
inline constexpr int ColorMarkerX(int color) {
  return 369 + kSwatchPitch * color;
}
inline constexpr int kColorMarkerY = 148;
// The "[<]" and "[>]" buttons, drawn at (400,136) and (576,136), and where a press steps the
// colour.
inline constexpr int kColorDownButtonX = 400;
inline constexpr int kColorUpButtonX = 576;
inline constexpr int kColorButtonY = 136;
inline constexpr ScreenBox kColorDownClick{399, 134, 425, 147};
inline constexpr ScreenBox kColorUpClick{573, 134, 601, 147};

// The palette's whole region: the swatches, the colour marker and the "[<]" and "[>]" buttons.
// While a block is cut or copied the buffer box stands in its place.
inline constexpr ScreenBox kPaletteRegion{364, 135, 636, 193};
// The buffer box: its outline round the first three swatches' place, its label at text rows 18
// and 19 from column 47, and the buffer's picture with its top-left at (367,159).
inline constexpr ScreenBox kBufferBoxLines{364, 156, 417, 193};
inline constexpr int kBufferLabelRow = 18;
inline constexpr int kBufferLabelCol = 47;
inline constexpr int kBufferPictureX = 367;
inline constexpr int kBufferPictureY = 159;

// The window in which colour 15 is chosen: 31 x 26 cells from column 25, row 15. Its places
// count from (X, Y) = (208, 128), eight pixels right of and below its first inside pixel. Its
// "[<]" and "[>]" buttons are drawn at the top-left corners of their click boxes. A press beyond
// kColor15Stay gives up.
inline constexpr int kColor15WindowCol = 25;
inline constexpr int kColor15WindowRow = 15;
inline constexpr int kColor15WindowWidth = 31;
inline constexpr int kColor15WindowHeight = 26;
inline constexpr int kColor15X = 8 * (kColor15WindowCol + 1);
inline constexpr int kColor15Y = 8 * (kColor15WindowRow + 1);
inline constexpr ScreenBox kColor15Stay{kColor15X - 8, kColor15Y - 8,
                                        kColor15X + 8 * (kColor15WindowWidth - 2) - 8,
                                        kColor15Y + 8 * (kColor15WindowHeight - 2) - 16};
inline constexpr ScreenBox kColor15DownClick{kColor15X + 31, kColor15Y - 2, kColor15X + 55,
                                             kColor15Y + 10};
inline constexpr ScreenBox kColor15UpClick{kColor15X + 167, kColor15Y - 2, kColor15X + 191,
                                           kColor15Y + 10};
// The preview box's lines, a press strictly inside them, and where its fill starts.
inline constexpr ScreenBox kColor15PreviewLines{kColor15X + 65, kColor15Y - 7, kColor15X + 156,
                                                kColor15Y + 16};
inline constexpr ScreenBox kColor15PreviewClick{
    kColor15PreviewLines.x1 + 1, kColor15PreviewLines.y1 + 1, kColor15PreviewLines.x2 - 1,
    kColor15PreviewLines.y2 - 1};
inline constexpr int kColor15PreviewSeedX = kColor15X + 80;
inline constexpr int kColor15PreviewSeedY = kColor15Y + 8;

// The button bar under the prompt area: an image of 336 x 9 pixels at (300,104).
inline constexpr ScreenBox kButtonBar{300, 104, 635, 112};
// The row where a press counts as one on the button bar, and its buttons by x.
inline constexpr ScreenBox kButtonBarClick{293, 104, 639, 111};
inline constexpr ScreenBox kGetFrameButton{300, 104, 391, 111};
inline constexpr ScreenBox kPutFrameButton{392, 104, 487, 111};
inline constexpr ScreenBox kPageUpButton{488, 104, 543, 111};
inline constexpr ScreenBox kPageDownButton{544, 104, 599, 111};
inline constexpr ScreenBox kEraseFrameButton{600, 104, 631, 111};

// The prompt area: text rows from PromptRow, columns from PromptCol, down to y 103.
inline constexpr ScreenBox PromptArea(int promptCol, int promptRow) {
  return {8 * promptCol - 8, 8 * promptRow - 8, 639, 103};
}
// A text of `length` characters as echoed on the prompt's second line after its ">", from the
// column after PromptCol: its cells, with one pixel column and row of the next cells.
inline constexpr ScreenBox PromptTextImage(int promptCol, int promptRow, int length) {
  return {8 * promptCol, 8 * promptRow + 8, 8 * (promptCol + length), 8 * promptRow + 16};
}

// The storage area: 12 x 4 slots of 52 x 36 pixels inside grid lines at x = 53m and
// y = 201 + 37r. The page in view is this area of the screen.
inline constexpr ScreenBox kStorageArea{1, 202, 635, 348};
// A page that is not in view keeps the picture of the whole storage area and one spare element.
inline constexpr int kPageArraySize =
    ImageArraySize(kStorageArea.Width(), kStorageArea.Height()) + 1;
// The grid lines drawn round the slots: the area's outline, one pixel outside it.
inline constexpr ScreenBox kStorageGridLines{0, 201, 636, 349};
inline constexpr int kSlotColumns = 12;
inline constexpr int kSlotRows = 4;
inline constexpr int kSlotsPerPage = kSlotColumns * kSlotRows;
inline constexpr int kSlotPitchX = 53;
inline constexpr int kSlotPitchY = 37;
// The top-left corner of slot n's frame (the SlotTable): slot 1 at (3,204), slot 48 at (586,315).
inline constexpr int SlotX(int slot) {
  return 3 + kSlotPitchX * ((slot - 1) % kSlotColumns);
}
inline constexpr int SlotY(int slot) {
  return 204 + kSlotPitchY * ((slot - 1) / kSlotColumns);
}
// The 49 x 33 block from the slot's corner that clearing a slot clears.
inline constexpr ScreenBox SlotBox(int slot) {
  return {SlotX(slot), SlotY(slot), SlotX(slot) + 48, SlotY(slot) + 32};
}
// The rectangle that blinks round slot n while a slot is picked, just outside its frame area.
inline constexpr ScreenBox SlotSelectionBox(int slot) {
  return {SlotX(slot) - 1, SlotY(slot) - 1, SlotX(slot) + 48, SlotY(slot) + 32};
}
// The slot under a storage area pixel.
inline constexpr int SlotAt(int x, int y) {
  return kSlotColumns * ((y - kStorageArea.y1) / kSlotPitchY) + x / kSlotPitchX + 1;
}

// The fill pattern chooser: a window of 40 x 20 text cells at column 21, row 15, whose first
// inside cell starts at pixel (176, 128). Two text rows below that lies its grid of 12 x 4 cells
// of 24 x 24 pixels, between lines at x = 176 + 24a and y = 144 + 24b; each cell shows its
// pattern 8 pixels inside its lines.
inline constexpr int kPatternChooserCol = 21;
inline constexpr int kPatternChooserRow = 15;
inline constexpr int kPatternChooserWidth = 40;
inline constexpr int kPatternChooserHeight = 20;
inline constexpr int kPatternColumns = 12;
inline constexpr int kPatternRows = 4;
inline constexpr int kPatternCellSize = 24;
// The window's first inside cell, in pixels.
inline constexpr int kPatternChooserX = 8 * (kPatternChooserCol + 1);
inline constexpr int kPatternChooserY = 8 * (kPatternChooserRow + 1);
inline constexpr ScreenBox kPatternGridLines{
    kPatternChooserX, kPatternChooserY + 16,
    kPatternChooserX + (kPatternColumns * kPatternCellSize),
    kPatternChooserY + 16 + (kPatternRows * kPatternCellSize)};
// A press strictly inside the outer lines chooses the cell under it (PatternCellAt); one on an
// inner line counts for the cell to its right or below it.
inline constexpr ScreenBox kPatternGridClick{kPatternGridLines.x1 + 1, kPatternGridLines.y1 + 1,
                                             kPatternGridLines.x2 - 1, kPatternGridLines.y2 - 1};
inline constexpr int PatternCellAt(int x, int y) {
  return kPatternColumns * ((y - kPatternGridLines.y1) / kPatternCellSize) +
         (x - kPatternGridLines.x1) / kPatternCellSize + 1;
}
// The top-left pixel of pattern n's picture, n = 1..48 row by row.
inline constexpr int PatternPictureX(int n) {
  return kPatternGridLines.x1 + 8 + kPatternCellSize * ((n - 1) % kPatternColumns);
}
inline constexpr int PatternPictureY(int n) {
  return kPatternGridLines.y1 + 8 + kPatternCellSize * ((n - 1) / kPatternColumns);
}
// The selection box of the cell at column col and row row, both from 1: 19 pixels a side, 3
// pixels inside the cell's lines.
inline constexpr ScreenBox PatternSelectionBox(int col, int row) {
  const int x = kPatternGridLines.x1 + kPatternCellSize * (col - 1) + 3;
  const int y = kPatternGridLines.y1 + kPatternCellSize * (row - 1) + 3;
  return {x, y, x + 18, y + 18};
}

}  // namespace sw
