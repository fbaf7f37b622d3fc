/*
 * Keeps a 640 x 350 screen as one byte of attribute per pixel beside a palette, so a palette
 * change recolours the picture without touching a pixel. Drawing calls turn viewport coordinates
 * into absolute ones in 64 bits, clip them, and write; only a write that alters something goes on
 * to Drew, which raises the revision and feeds both records of drawn areas. Palette changes raise
 * the revision alone. Mode and row changes end in ClearScreen, which works on the whole screen
 * whatever the viewport.
 */
#include "screen/Screen.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "formats/EgaColors.h"

namespace sw {
namespace {

// Indexed by attribute. Entry 6 is 20 (binary 010100: secondary green, primary red), which gives
// 0xAA5500, a brown, where colour 6 would give 0xAAAA00.
constexpr std::array<int, 16> kPowerOnPalette{0,  1,  2,  3,  4,  5,  20, 7,
                                              56, 57, 58, 59, 60, 61, 62, 63};

int ClampTo(int value, int low, int high) {
  return std::clamp(value, low, high);
}

// Whether any of `count` pixels has another attribute, looked at eight at a time: a whole screen
// is cleared every time the file list opens or closes.
bool AnyOtherThan(const uint8_t* pixels, std::size_t count, uint8_t attribute) {
  // The product repeats the attribute in all eight bytes: 15 becomes 0x0F0F0F0F0F0F0F0F. memcpy
  // loads each word because a row may start at an address not aligned for uint64_t.
  const uint64_t eight = 0x0101010101010101ULL * attribute;
  std::size_t k = 0;
  for (; k + 8 <= count; k += 8) {
    uint64_t word = 0;
    std::memcpy(&word, pixels + k, 8);
    if (word != eight) return true;
  }
  for (; k < count; ++k) {
    if (pixels[k] != attribute) return true;
  }
  return false;
}

}  // namespace

Screen::Screen() : palette_(kPowerOnPalette), pixels_(kScreenWidth * kScreenHeight, 0) {}

void Screen::SetScreenMode(ScreenMode mode) {
  mode_ = mode;
  textRows_ = mode == ScreenMode::Text ? 25 : 43;
  textColor_ = mode == ScreenMode::Text ? 7 : 15;
  // A new mode starts a fresh screen: no viewport survives it.
  ResetViewport();
  // Graphics mode keeps whatever palette is in force.
  if (mode == ScreenMode::Text) ApplyPalette(kPowerOnPalette);
  ClearScreen();
}

void Screen::SetTextRows(int rows) {
  assert(rows == 25 || rows == 43);
  // The test repeats the assertion because builds with NDEBUG drop it. Asking for the current row
  // count returns here, so the picture and the cursor stay.
  if (rows == textRows_ || (rows != 25 && rows != 43)) return;
  textRows_ = rows;
  ClearScreen();
}

void Screen::SetTextColor(int attribute) {
  textColor_ = attribute & 15;
}

void Screen::Locate(int row, int col) {
  cursorRow_ = row;
  cursorCol_ = col;
}

void Screen::SetPixel(int x, int y, int color) {
  Plot(x, y, Resolve(color));
}

// Expects coordinates already clipped to the screen, which is what makes the narrowing to int
// lossless.
void Screen::Drew(long long x, long long y, long long width, long long height) {
  ++revision_;
  const ScreenRect area{static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                        static_cast<int>(height)};
  drawn_.Add(area);
  drawnSinceMark_.Add(area);
}

void Screen::Plot(int x, int y, int color) {
  PlotWide(x, y, color);
}

void Screen::PlotWide(long long x, long long y, int color) {
  const long long ax = viewX1_ + x;
  const long long ay = viewY1_ + y;
  if (!InViewport(ax, ay)) return;
  uint8_t& pixel = pixels_[static_cast<std::size_t>(ay * kScreenWidth + ax)];
  // Redrawing the same attribute must not raise the revision, or a presenter would send frames
  // that look alike.
  if (pixel == color) return;
  pixel = static_cast<uint8_t>(color);
  Drew(ax, ay, 1, 1);
}

void Screen::SetViewport(int x1, int y1, int x2, int y2) {
  // Corners off the screen are pulled onto it, so the viewport always lies within the screen.
  x1 = ClampTo(x1, 0, kScreenWidth - 1);
  x2 = ClampTo(x2, 0, kScreenWidth - 1);
  y1 = ClampTo(y1, 0, kScreenHeight - 1);
  y2 = ClampTo(y2, 0, kScreenHeight - 1);
  viewX1_ = std::min(x1, x2);
  viewX2_ = std::max(x1, x2);
  viewY1_ = std::min(y1, y2);
  viewY2_ = std::max(y1, y2);
  viewportSet_ = true;
}

void Screen::ResetViewport() {
  viewX1_ = 0;
  viewY1_ = 0;
  viewX2_ = kScreenWidth - 1;
  viewY2_ = kScreenHeight - 1;
  viewportSet_ = false;
}

void Screen::ClearRect(int x1, int y1, int x2, int y2) {
  FillRect(x1, y1, x2, y2, 0);
}

void Screen::FillRect(int x1, int y1, int x2, int y2, int color) {
  const auto attribute = static_cast<uint8_t>(Resolve(color));
  // Corners may come in either order. With a viewport spanning columns 100 to 199, x1 = 150 and x2
  // = -20 give left = max(80, 100) = 100 and right = min(250, 199) = 199.
  const long long left =
      std::max<long long>(viewX1_ + static_cast<long long>(std::min(x1, x2)), viewX1_);
  const long long right =
      std::min<long long>(viewX1_ + static_cast<long long>(std::max(x1, x2)), viewX2_);
  const long long top =
      std::max<long long>(viewY1_ + static_cast<long long>(std::min(y1, y2)), viewY1_);
  const long long bottom =
      std::min<long long>(viewY1_ + static_cast<long long>(std::max(y1, y2)), viewY2_);
  if (left > right || top > bottom) return;
  bool changed = false;
  for (long long y = top; y <= bottom; ++y) {
    uint8_t* row = pixels_.data() + y * kScreenWidth;
    // The row is compared before memset overwrites it; once one row differs, the rest are filled
    // without comparing. The whole clipped rectangle is then recorded, even if a single pixel
    // differed.
    changed =
        changed || AnyOtherThan(row + left, static_cast<std::size_t>(right - left + 1), attribute);
    std::memset(row + left, attribute, static_cast<std::size_t>(right - left + 1));
  }
  if (changed) Drew(left, top, right - left + 1, bottom - top + 1);
}

void Screen::ClearScreen() {
  if (AnyOtherThan(pixels_.data(), pixels_.size(), 0)) {
    std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
    Drew(0, 0, kScreenWidth, kScreenHeight);
  }
  cursorRow_ = 1;
  cursorCol_ = 1;
}

void Screen::SetPaletteEntry(int attribute, int color) {
  // A negative colour leaves the entry as it is, as the palette statement of BASIC does.
  if (attribute < 0 || attribute > 15 || color < 0) return;
  const int value = color & 63;
  int& entry = palette_[static_cast<std::size_t>(attribute)];
  if (entry == value) return;
  entry = value;
  ++revision_;
}

void Screen::ApplyPalette(const std::array<int, 16>& palette) {
  for (int attribute = 0; attribute < 16; ++attribute) {
    SetPaletteEntry(attribute, palette[static_cast<std::size_t>(attribute)]);
  }
}

uint32_t Screen::EgaRgb(int color) {
  // The sw:: is needed: the bare name would find this member and call itself forever.
  return sw::EgaRgb(color);
}

std::optional<ScreenRect> Screen::ViewportArea(int x1, int y1, int x2, int y2) const {
  const long long left = static_cast<long long>(viewX1_) + std::min(x1, x2);
  const long long right = static_cast<long long>(viewX1_) + std::max(x1, x2);
  const long long top = static_cast<long long>(viewY1_) + std::min(y1, y2);
  const long long bottom = static_cast<long long>(viewY1_) + std::max(y1, y2);
  // The viewport is a rectangle, so two opposite corners inside it prove the whole area inside.
  if (!InViewport(left, top) || !InViewport(right, bottom)) return std::nullopt;
  return ScreenRect{static_cast<int>(left), static_cast<int>(top),
                    static_cast<int>(right - left + 1), static_cast<int>(bottom - top + 1)};
}

std::optional<ScreenRect> Screen::PlacedArea(int x, int y, int width, int height) const {
  const long long left = static_cast<long long>(viewX1_) + x;
  const long long top = static_cast<long long>(viewY1_) + y;
  // The last column is left + width - 1: on the full screen, x = 600 with width 40 ends at 639 and
  // fits, while width 41 is refused.
  if (!InViewport(left, top) || !InViewport(left + width - 1, top + height - 1)) {
    return std::nullopt;
  }
  return ScreenRect{static_cast<int>(left), static_cast<int>(top), width, height};
}

}  // namespace sw
