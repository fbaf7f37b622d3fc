/*
 * Erases, moves and copies rectangles of the active frame by working directly on the pixels of the
 * actual-size view; the edit grid is refreshed after each change to match. PickBlock turns two
 * cursor picks into an ordered Block, which the commands map to screen pixels. Cut and copy share
 * one routine: it borrows the palette's area for a buffer box, stamps from that box until the user
 * ends, and then puts the palette back.
 */
#include "operations/BlockGraphics.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/Cursor.h"
#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "operations/BlockPlacement.h"
#include "toolkit/Prompts.h"

namespace sw {
namespace {

// The two corner prompts of a block pick and the line under both.
struct CornerPrompts {
  std::string_view first;
  std::string_view second;
  std::string_view under;
};

constexpr CornerPrompts kErasePrompts{"Block Erase: Indicate upper left",
                                      "Block Erase: Indicate lower right",
                                      " corner of area to erase."};

// What a cut and a copy print: the corner prompts, the placement prompt and the buffer's label.
struct BufferTexts {
  CornerPrompts corners;
  std::string_view place;
  std::string_view placeUnder;
  std::string_view label;
};

constexpr BufferTexts kCutTexts{{"Cut and Paste: Indicate upper left",
                                 "Cut and Paste: Indicate lower right", " corner of area to cut."},
                                "Cut and Paste: Indicate upper left",
                                "corner of area to paste buffer to.",
                                "PASTE"};
constexpr BufferTexts kCopyTexts{
    {"Copy and Stamp: Indicate upper left", "Copy and Stamp: Indicate lower right",
     " corner of area to copy."},
    "Copy and Stamp: Indicate upper left",
    "corner of area to copy buffer to.",
    "COPY"};

// A block in cursor terms: its upper-left and lower-right frame pixels, both from 1.
struct Block {
  int left;
  int top;
  int right;
  int bottom;
  // The distance between the corners, one less than the pixels covered: left 3 and right 10 give
  // 7, while the block spans 8 columns. PlaceBlock and StampBlock are given this distance.
  int W() const { return right - left; }
  int H() const { return bottom - top; }
  ScreenBox InView() const {
    return {ViewPixelX(left), ViewPixelY(top), ViewPixelX(right), ViewPixelY(bottom)};
  }
};

// Nothing when a pick was cancelled or both corners are the same pixel.
std::optional<Block> PickBlock(Editor& editor, const CornerPrompts& prompts) {
  ShowPrompt(editor, {prompts.first, prompts.under});
  if (PickPoint(editor) != 0) return std::nullopt;
  // Both picks leave their result in the editor's cursor, so the first corner must be copied
  // before the second pick moves it.
  const int firstX = editor.CursorX;
  const int firstY = editor.CursorY;
  ShowPrompt(editor, {prompts.second, prompts.under});
  if (PickPoint(editor) != 0) return std::nullopt;
  const int secondX = editor.CursorX;
  const int secondY = editor.CursorY;
  // Only a single pixel is refused. Corners (5, 2) and (5, 9) still make a block, one pixel wide,
  // with W() equal to 0.
  if (firstX == secondX && firstY == secondY) return std::nullopt;
  // Sorts each axis by itself, so any two opposite corners will do: (10, 2) and (4, 7) give left
  // 4, top 2, right 10, bottom 7.
  return Block{std::min(firstX, secondX), std::min(firstY, secondY), std::max(firstX, secondX),
               std::max(firstY, secondY)};
}

void ShowBufferBox(Editor& editor, std::string_view label, IntArray& paletteSave) {
  Screen& screen = editor.screen;
  // The palette's pixels must be taken before the clear, as RestorePalette draws them back from
  // this array. The caller sizes it for the whole region.
  screen.GetImage(kPaletteRegion, paletteSave);
  screen.ClearRect(kPaletteRegion);
  screen.SetTextColor(kWhite);
  screen.PrintAt(kBufferLabelRow, kBufferLabelCol, label);
  screen.PrintAt(kBufferLabelRow + 1, kBufferLabelCol, "BUFFER");
  const ScreenBox& box = kBufferBoxLines;
  screen.DrawLine(box.x1, box.y2, box.x1, box.y1, kWhite);
  screen.DrawLine(box.x1, box.y1, box.x2, box.y1, kWhite);
  screen.DrawLine(box.x2, box.y1, box.x2, box.y2, kWhite);
  screen.DrawLine(box.x2, box.y2, box.x1, box.y2, kWhite);
}

void RestorePalette(Editor& editor, const IntArray& paletteSave) {
  // The XOR below gives back the saved pixels exactly only on a cleared region; otherwise they
  // would mix with the box and its label.
  editor.screen.ClearRect(kPaletteRegion);
  editor.screen.PutImage(kPaletteRegion.x1, kPaletteRegion.y1, paletteSave, 0, PutAction::Xor);
}

// The buffer lives in the box, which nothing else draws on while the block is placed, so every
// stamp copies from the box.
void PlaceBuffer(Editor& editor, const BufferTexts& texts, const Block& block) {
  for (;;) {
    ShowPrompt(editor, {texts.place, texts.placeUnder});
    const PlacementStep step = PlaceBlock(editor, block.W(), block.H());
    if (step == PlacementStep::End) return;
    // A step that is neither End nor Place stamps nothing and only brings the prompt back for
    // another try.
    if (step == PlacementStep::Place) {
      StampBlock(editor, block.W(), block.H(), kBufferPictureX, kBufferPictureY);
      RefreshEditGrid(editor);
    }
  }
}

}  // namespace

void BlockErase(Editor& editor) {
  if (const std::optional<Block> block = PickBlock(editor, kErasePrompts)) {
    editor.screen.ClearRect(block->InView());
    RefreshEditGrid(editor);
  }
  ShowDrawMode(editor);
}

void CutOrCopyBlock(Editor& editor, BufferMode mode) {
  const BufferTexts& texts = mode == BufferMode::Cut ? kCutTexts : kCopyTexts;
  Screen& screen = editor.screen;
  IntArray paletteSave(ImageArraySize(kPaletteRegion.Width(), kPaletteRegion.Height()));
  // The box goes up before the corners are picked, so a cancelled pick must also reach
  // RestorePalette below.
  ShowBufferBox(editor, texts.label, paletteSave);
  if (const std::optional<Block> block = PickBlock(editor, texts.corners)) {
    const ScreenBox inView = block->InView();
    IntArray buffer(ImageArraySize(inView.Width(), inView.Height()));
    screen.GetImage(inView, buffer);
    // ShowBufferBox has cleared this area, so the XOR leaves an unchanged copy of the block for
    // PlaceBuffer to stamp from.
    screen.PutImage(kBufferPictureX, kBufferPictureY, buffer, 0, PutAction::Xor);
    // The source is cleared only after its pixels are in the buffer, and before a place is chosen:
    // ending without a stamp leaves the area empty.
    if (mode == BufferMode::Cut) {
      screen.ClearRect(inView);
      RefreshEditGrid(editor);
    }
    // Placement starts from the block's upper-left corner, rather than from wherever the second
    // pick left the cursor.
    editor.CursorX = block->left;
    editor.CursorY = block->top;
    PlaceBuffer(editor, texts, *block);
  }
  RestorePalette(editor, paletteSave);
  ShowDrawMode(editor);
}

void CutAndPaste(Editor& editor) {
  CutOrCopyBlock(editor, BufferMode::Cut);
}

void CopyAndStamp(Editor& editor) {
  CutOrCopyBlock(editor, BufferMode::Copy);
}

}  // namespace sw
