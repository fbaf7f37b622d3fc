#include "core/MainScreen.h"

#include <string>
#include <string_view>

#include "core/ScreenRegions.h"
#include "screen/Screen.h"
#include "screen/ScreenText.h"
#include "toolkit/Prompts.h"

namespace sw {

namespace {

std::string Repeat(char c, int count) {
  return std::string(static_cast<std::size_t>(count), c);
}

// The buttons beside the palette are built the same way as the direction buttons: the label is
// printed, turned into a white button and captured, and the scratch drawing is wiped.
void MakeColorButton(Editor& editor, std::string_view label, IntArray& button) {
  Screen& screen = editor.screen;
  screen.SetTextColor(kWhite);
  screen.PrintAt(1, 1, label);
  CaptureInverseButton(editor, button);
  screen.ClearScreen();
}

// The text of a bar is captured and drawn back with XOR, which removes it; the area under it is
// filled white up to the given border lines, and the text XOR-ed once more comes out dark on white.
void MakeButtonBarImage(Editor& editor) {
  Screen& screen = editor.screen;
  screen.SetTextColor(kWhite);
  screen.PrintAt(1, 1, "[G]et Frame\xB3[P]ut Frame\xB3[PgUp]\xB3[PgDn]\xB3[\x1B-]");
  IntArray text(ImageArraySize(337, 8) + 1);
  screen.GetImage(0, 0, 336, 7, text);
  screen.PutImage(0, 0, text, 0, PutAction::Xor);
  screen.DrawLine(0, 9, 336, 9, kWhite);
  screen.DrawLine(336, 9, 336, 0, kWhite);
  screen.FloodFill(0, 0, kWhite, kWhite);
  screen.PutImage(0, 1, text, 0, PutAction::Xor);
  // The text sits one pixel low, so the bars would stop short of the top edge; these pixels carry
  // each bar through the top row, and the last one joins the arrow's head to its dash.
  for (int x : {91, 92, 187, 188, 243, 244, 299, 300})
    screen.SetPixel(x, 0, 0);
  screen.SetPixel(319, 4, 0);
  const ScreenBox image{0, 0, kButtonBar.Width() - 1, kButtonBar.Height() - 1};
  editor.ButtonBarImage.Redim(ImageArraySize(image.Width(), image.Height()) + 1);
  screen.GetImage(image, editor.ButtonBarImage);
  screen.ClearScreen();
}

void DrawFixedLines(Editor& editor) {
  Screen& screen = editor.screen;
  DrawActualSizeBorder(editor);
  const ScreenBox palette = kPaletteLines;
  screen.DrawLine(palette.x1, palette.y1, palette.x2, palette.y1, kWhite);
  screen.DrawLine(palette.x1, palette.y2, palette.x2, palette.y2, kWhite);
  for (int k = 0; k <= 16; ++k) {
    const int x = kSwatchLeft + kSwatchPitch * k;
    screen.DrawLine(x, palette.y1, x, palette.y2, kWhite);
  }
  DrawStorageGrid(editor);
}

void DrawCommandBar(Editor& editor) {
  Screen& screen = editor.screen;
  screen.SetTextColor(kWhite);
  screen.PrintAt(1, 1,
                 "[D]isk\xB3[M]ode\xB3[S]hape\xB3[C]olor\xB3[E]rase\xB3[I]mage\xB3[F]rame\xB3"
                 "[B]lock\xB3[Q]uit\xB3[Esc] Abort");
  const ScreenBox bar = kCommandBar;
  const ScreenBox labels{bar.x1, bar.y1, bar.x2, bar.y2 - 1};
  IntArray text(ImageArraySize(labels.Width(), labels.Height()) + 1);
  screen.GetImage(labels, text);
  screen.PutImage(bar.x1, bar.y1, text, 0, PutAction::Xor);
  screen.DrawLine(bar.x1, bar.y2, bar.x2, bar.y2, kWhite);
  screen.FloodFill(bar.x1, bar.y1, kWhite, kWhite);
  screen.PutImage(bar.x1, bar.y1 + 1, text, 0, PutAction::Xor);
  // The text sits one pixel low; the two pixels at each field boundary carry its separator through
  // the top row.
  for (int field = 0; field < kCommandBarFieldCount - 1; ++field) {
    const int right = kCommandBarFieldRight[field];
    screen.SetPixel(right, bar.y1, 0);
    screen.SetPixel(right + 1, bar.y1, 0);
  }
}

void DrawStatusTexts(Editor& editor) {
  Screen& screen = editor.screen;
  screen.SetTextColor(kWhite);
  screen.PrintAt(15, 38, "\xDA" + Repeat('\xC4', 22) + "\xC2" + Repeat('\xC4', 18) + "\xBF");
  ShowPageStatus(editor);
  screen.PrintAt(17, 38, "\xC0" + Repeat('\xC4', 22) + "\xC1" + Repeat('\xC4', 18) + "\xD9");
  screen.PrintAt(18, 39, Repeat(' ', 18) + "Color Palette" + Repeat(' ', 6));
  screen.PrintAt(18, 39, "X =" + FormatNumber(editor.CursorX));
  screen.PrintAt(19, 39, "Y =" + FormatNumber(editor.CursorY));
}

// The label was printed on text row 18 with the cursor figures; moving it two pixels down sets it
// level with the two colour buttons.
void LowerPaletteLabel(Editor& editor) {
  Screen& screen = editor.screen;
  IntArray label(ImageArraySize(129, 8) + 1);
  screen.GetImage(432, 136, 560, 143, label);
  screen.PutImage(432, 136, label, 0, PutAction::Xor);
  screen.PutImage(432, 138, label, 0, PutAction::Xor);
}

}  // namespace

void CaptureInverseButton(Editor& editor, IntArray& button) {
  Screen& screen = editor.screen;
  IntArray text(ImageArraySize(25, 8) + 1);
  screen.GetImage(0, 0, 24, 7, text);
  screen.PutImage(0, 0, text, 0, PutAction::Xor);
  screen.DrawLine(0, 10, 24, 10, kWhite);
  screen.DrawLine(24, 10, 24, 0, kWhite);
  screen.FloodFill(0, 0, kWhite, kWhite);
  screen.PutImage(0, 2, text, 0, PutAction::Xor);
  screen.GetImage(0, 0, 22, 10, button);
}

void DrawMainScreen(Editor& editor) {
  Screen& screen = editor.screen;
  screen.SetTextRows(43);
  screen.ClearScreen();
  MakeColorButton(editor, "[<]", editor.ColorDownButton);
  MakeColorButton(editor, "[>]", editor.ColorUpButton);
  MakeButtonBarImage(editor);
  DrawEditGridBorder(editor);
  DrawFixedLines(editor);
  DrawFrameSizeLines(editor);
  for (int c = 0; c < 16; ++c) {
    const ScreenBox swatch = SwatchBox(c);
    screen.FloodFill(swatch.x1, swatch.y1, c, kWhite);
  }
  DrawCommandBar(editor);
  screen.PutImage(ColorMarkerX(editor.CurrentColor), kColorMarkerY, editor.ColorMarker, 0,
                  PutAction::Xor);
  DrawStatusTexts(editor);
  screen.PutImage(kColorDownButtonX, kColorButtonY, editor.ColorDownButton, 0, PutAction::Xor);
  screen.PutImage(kColorUpButtonX, kColorButtonY, editor.ColorUpButton, 0, PutAction::Xor);
  screen.PutImage(kButtonBar.x1, kButtonBar.y1, editor.ButtonBarImage, 0, PutAction::Xor);
  LowerPaletteLabel(editor);
  screen.ApplyPalette(editor.PaletteArray);
}

void DrawActualSizeBorder(Editor& editor) {
  Screen& screen = editor.screen;
  const ScreenBox view = kActualSizeBorder;
  screen.DrawLine(view.x1, view.y2, view.x1, view.y1, kWhite);
  screen.DrawLine(view.x1, view.y1, view.x2, view.y1, kWhite);
  screen.DrawLine(view.x2, view.y1, view.x2, view.y2, kWhite);
  screen.DrawLine(view.x2, view.y2, view.x1 + 1, view.y2, kWhite);
}

void DrawEditGridBorder(Editor& editor) {
  Screen& screen = editor.screen;
  const ScreenBox border = EditGridBorder(editor.EditGridTop);
  screen.DrawLine(border.x1, border.y1, border.x2, border.y1, kWhite);
  screen.DrawLine(border.x2, border.y1, border.x2, border.y2, kWhite);
  screen.DrawLine(border.x2, border.y2, border.x1, border.y2, kWhite);
  screen.DrawLine(border.x1, border.y2, border.x1, border.y1 + 1, kWhite);
}

void DrawFrameSizeLines(Editor& editor, int color) {
  const ScreenBox border = EditGridBorder(editor.EditGridTop);
  const ScreenBox frame = EditGridFrame(editor.FrameWidth, editor.FrameHeight, editor.EditGridTop);
  const int w = frame.x2 + 1;
  const int h = frame.y2 + 1;
  editor.screen.DrawLine(border.x1, h, w, h, color);
  editor.screen.DrawLine(w, h, w, border.y1, color);
}

void DrawStorageGrid(Editor& editor) {
  const ScreenBox storage = kStorageGridLines;
  for (int m = 0; m <= kSlotColumns; ++m) {
    const int x = storage.x1 + kSlotPitchX * m;
    editor.screen.DrawLine(x, storage.y1, x, storage.y2, kWhite);
  }
  for (int r = kSlotRows; r >= 0; --r) {
    const int y = storage.y1 + kSlotPitchY * r;
    editor.screen.DrawLine(storage.x1, y, storage.x2, y, kWhite);
  }
}

void ClearPromptArea(Editor& editor) {
  editor.screen.ClearRect(PromptArea(editor.PromptCol, editor.PromptRow));
}

void ShowPrompt(Editor& editor, std::initializer_list<std::string_view> lines) {
  ClearPromptArea(editor);
  int rowOffset = 0;
  for (std::string_view line : lines) {
    PrintPromptLine(editor, rowOffset, 0, line);
    rowOffset += 2;
  }
}

void PrintPromptLine(Editor& editor, int rowOffset, int colOffset, std::string_view text) {
  editor.screen.SetTextColor(kWhite);
  editor.screen.PrintAt(editor.PromptRow + rowOffset, editor.PromptCol + colOffset, text);
}

void ShowDrawMode(Editor& editor) {
  std::string_view text;
  switch (editor.DrawMode) {
    case 0:
      text = "Dot Mode:";
      break;
    case 1:
      text = "Line Mode:";
      break;
    case 2:
      text = "Continous Line Mode:";
      break;
    default:
      ClearPromptArea(editor);
      return;
  }
  ShowPrompt(editor, {text});
}

void ShowPageStatus(Editor& editor) {
  Screen& screen = editor.screen;
  screen.SetTextColor(kWhite);
  screen.PrintAt(16, 39, Repeat(' ', 41) + "\xB3");
  screen.PrintAt(16, 39,
                 Repeat(' ', 22) + "\xB3 Current Page =" + FormatNumber(editor.CurrentPage));
  screen.PrintAt(16, 38,
                 "\xB3 Frame Size =" + FormatNumber(editor.FrameWidth) + "x" +
                     FormatNumber(editor.FrameHeight));
}

void ShowCursorPosition(Editor& editor) {
  if (editor.CursorX == editor.ShownCursorX && editor.CursorY == editor.ShownCursorY) return;
  editor.screen.SetTextColor(kWhite);
  editor.screen.PrintAt(18, 42, FormatNumber(editor.CursorX));
  editor.screen.PrintAt(19, 42, FormatNumber(editor.CursorY));
  editor.ShownCursorX = editor.CursorX;
  editor.ShownCursorY = editor.CursorY;
}

// Reading a pixel is far cheaper than drawing a cell, so only the cells whose colour changed are
// drawn; a refresh after a one-pixel change costs little more than reading the view.
void RefreshEditGrid(Editor& editor) {
  Screen& screen = editor.screen;
  for (int j = 1; j <= editor.FrameHeight; ++j) {
    for (int i = 1; i <= editor.FrameWidth; ++i) {
      const int color = screen.GetPixel(ViewPixelX(i), ViewPixelY(j));
      const ScreenBox cell = EditGridCell(i, j, editor.EditGridTop);
      if (screen.GetPixel(cell.x1, cell.y1) == color) continue;
      screen.FillRect(cell.x1, cell.y1, cell.x2, cell.y2, color);
    }
  }
}

}  // namespace sw
