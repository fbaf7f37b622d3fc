#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/FrameImage.h"
#include "formats/IntArray.h"
#include "screen/DrawnAreas.h"
#include "screen/ScreenRects.h"

namespace sw {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 350;
// The aspect that makes a circle look round on a 640 x 350 screen shown at 4:3.
inline constexpr double kDefaultAspect = 4.0 / 3.0 * 350.0 / 640.0;
// Passed as a colour, it means "the current text colour".
inline constexpr int kTextColor = -1;

enum class PutAction { Pset, Preset, Xor };

// The elements SavePixels takes for a rectangle of w x h pixels.
constexpr int SavedPixelsSize(int width, int height) {
  return 2 + (height * ((width + 1) / 2) + 1) / 2;
}
enum class ScreenMode { Graphics, Text };

// The EGA screen: 640 x 350 pixels of attribute 0-15, a 16-entry palette of EGA colours 0-63, and
// a text grid of 80 columns by 43 rows of 8 x 8 cells (or 25 rows of 8 x 14). Drawing coordinates
// are screen pixels, or count from the viewport's top-left corner while a viewport is set; nothing
// is drawn outside the viewport. Text is placed on the grid and is not clipped by the viewport.
class Screen {
 public:
  Screen();

  void SetScreenMode(ScreenMode mode);  // clears the screen; text mode is 80 x 25 cells of 8 x 14
  ScreenMode Mode() const { return mode_; }
  void SetTextRows(int rows);  // 43 or 25; a change clears the screen and homes the cursor
  int TextRows() const { return textRows_; }
  int CellHeight() const { return textRows_ == 25 ? 14 : 8; }

  void SetTextColor(int attribute);
  int TextColor() const { return textColor_; }
  void Locate(int row, int col);  // from 1
  int CursorRow() const { return cursorRow_; }
  int CursorColumn() const { return cursorCol_; }
  // Prints code page 437 text at the cursor in the text colour; glyph backgrounds become
  // attribute 0. Text past column 80 continues on the next row. With `end` the cursor goes to
  // column 1 of the next row.
  void Print(std::string_view text, bool end = false);
  void PrintAt(int row, int col, std::string_view text, bool end = false);

  void DrawLine(int x1, int y1, int x2, int y2, int color = kTextColor);
  // The outline of the box through its two corners as four lines, top, right, bottom and left,
  // each from the corner the one before it ended at.
  void DrawBox(const ScreenBox& box, int color = kTextColor);
  void SetPixel(int x, int y, int color = kTextColor);
  // 0-15, or -1 outside the screen or viewport. Inline, as the edit grid's refresh reads every
  // pixel of the view and every cell with it.
  int GetPixel(int x, int y) const {
    const long long ax = static_cast<long long>(viewX1_) + x;
    const long long ay = static_cast<long long>(viewY1_) + y;
    if (!InViewport(ax, ay)) return -1;
    return Attribute(static_cast<int>(ax), static_cast<int>(ay));
  }
  // Pixels connected to (x, y) that are not of attribute `border` become `fill`; nothing happens
  // when (x, y) has the border attribute.
  void FloodFill(int x, int y, int fill, int border);
  // The same region, coloured from a tile: 4 bytes per tile row (planes 0-3, bit 7 leftmost),
  // repeated every 8 pixels across and every size/4 rows down, aligned to the screen.
  void TileFill(int x, int y, std::string_view tile, int border);
  // Radius up to aspect 1 is horizontal (vertical = radius x aspect); above 1 it is vertical
  // (horizontal = radius / aspect).
  void DrawEllipse(int x, int y, double radius, int color, double aspect = kDefaultAspect);

  void SetViewport(int x1, int y1, int x2, int y2);
  void SetViewport(const ScreenBox& box) { SetViewport(box.x1, box.y1, box.x2, box.y2); }
  void ResetViewport();
  void ClearRect(int x1, int y1, int x2, int y2);  // inclusive, to attribute 0
  void ClearRect(const ScreenBox& box) { ClearRect(box.x1, box.y1, box.x2, box.y2); }
  // The inclusive rectangle in one colour, as a line along each of its rows would draw it.
  void FillRect(int x1, int y1, int x2, int y2, int color = kTextColor);
  void ClearScreen();  // all to 0, cursor to row 1, column 1

  // The inclusive rectangle as a FrameImage from element `index` on. Fails, capturing nothing,
  // when the rectangle leaves the screen or viewport or the array is too short.
  bool GetImage(int x1, int y1, int x2, int y2, IntArray& array, int index = 0);
  bool GetImage(const ScreenBox& box, IntArray& array, int index = 0) {
    return GetImage(box.x1, box.y1, box.x2, box.y2, array, index);
  }
  // Draws the FrameImage at element `index` with its top-left at (x, y). Fails, drawing nothing,
  // when the picture would not fit on the screen or in the viewport, or the array is shorter than
  // the picture.
  bool PutImage(int x, int y, const IntArray& array, int index, PutAction action);
  // The inclusive rectangle kept for the editor alone to put back, such as the screen under a
  // pop-up window: the width and height words as a FrameImage has them, then the rows top to
  // bottom, two pixels to a byte (the left one in the low half), each row from a fresh byte. It
  // takes no more room than a FrameImage of the same size (SavedPixelsSize) and is copied rather
  // than gathered into planes. Fails, capturing nothing, as GetImage does.
  bool SavePixels(int x1, int y1, int x2, int y2, IntArray& array, int index = 0);
  // Puts pixels kept by SavePixels back with their top-left at (x, y). Fails, drawing nothing, as
  // PutImage does.
  bool RestorePixels(int x, int y, const IntArray& array, int index = 0);

  void SetPaletteEntry(int attribute, int color);
  void ApplyPalette(const std::array<int, 16>& palette);
  int PaletteEntry(int attribute) const { return palette_[static_cast<std::size_t>(attribute)]; }

  // Screen memory for presentation and checks: absolute pixels, row by row.
  uint8_t Attribute(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y * kScreenWidth + x)];
  }
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  // Changes whenever a pixel or a palette entry changes, so a presenter can skip unchanged frames.
  uint64_t Revision() const { return revision_; }
  // The rectangles drawn since the presenter last forgot them (palette changes are not in them).
  const DrawnAreas& Drawn() const { return drawn_; }
  void ForgetDrawn() { drawn_.Clear(); }
  // A second record of the same kind with a mark of its own, for a reader other than the
  // presenter: the rectangles drawn since MarkDrawn. The editor's undo compares only these.
  const DrawnAreas& DrawnSinceMark() const { return drawnSinceMark_; }
  void MarkDrawn() { drawnSinceMark_.Clear(); }
  // The 0xRRGGBB of an EGA colour 0-63 (bits rgbRGB: a channel is 0xAA x primary + 0x55 x
  // secondary).
  static uint32_t EgaRgb(int color);

 private:
  // Records absolute pixels that changed.
  void Drew(long long x, long long y, long long width, long long height);
  void Plot(int x, int y, int color);                     // viewport-relative and clipped
  void PlotWide(long long x, long long y, int color);     // the same, safe for any coordinate
  void DrawRow(int x1, int x2, int y, int attribute);     // viewport-relative, x1 <= x2, clipped
  void DrawColumn(int x, int y1, int y2, int attribute);  // the same, y1 <= y2
  void DrawGlyph(int row, int col, uint8_t code);
  int Resolve(int color) const { return color < 0 ? textColor_ : color & 15; }
  bool InViewport(long long x, long long y) const {
    return x >= viewX1_ && x <= viewX2_ && y >= viewY1_ && y <= viewY2_;
  }
  // In absolute pixels, the area between two corners given in viewport coordinates, or that of a
  // picture of `width` x `height` with its top left corner at viewport point (x, y); nothing when
  // any of it lies outside the viewport.
  std::optional<ScreenRect> ViewportArea(int x1, int y1, int x2, int y2) const;
  std::optional<ScreenRect> PlacedArea(int x, int y, int width, int height) const;
  // Paints the region a fill starting at viewport point (x, y) covers, each pixel with
  // colorAt(absoluteX, absoluteY).
  template <typename ColorAt>
  void FillRegion(int x, int y, int border, ColorAt colorAt);

  ScreenMode mode_ = ScreenMode::Graphics;
  int textRows_ = 43;
  int textColor_ = 15;
  int cursorRow_ = 1;
  int cursorCol_ = 1;
  bool viewportSet_ = false;
  int viewX1_ = 0, viewY1_ = 0, viewX2_ = kScreenWidth - 1, viewY2_ = kScreenHeight - 1;
  std::array<int, 16> palette_{};
  std::vector<uint8_t> pixels_;
  uint64_t revision_ = 0;
  DrawnAreas drawn_;
  DrawnAreas drawnSinceMark_;
  // Scratch of the fills, kept between calls so that a fill allocates nothing.
  std::vector<uint8_t> fillMarks_;
  uint8_t fillMark_ = 0;  // the number the last fill marked its pixels with
  std::vector<std::pair<int, int>> fillSeeds_;
};

}  // namespace sw
