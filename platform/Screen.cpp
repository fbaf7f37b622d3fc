// Placeholder bodies; replaced by the screen model.
#include "platform/Screen.h"

namespace sw {

std::string FormatNumber([[maybe_unused]] double value) { return {}; }
// One zero for each pixel of the screen: 640 x 350 gives 224000 entries.
Screen::Screen() : pixels_(kScreenWidth * kScreenHeight, 0) {}
// Records the mode and nothing else; the pixels, cursor and palette stay as they were.
void Screen::SetScreenMode(ScreenMode mode) { mode_ = mode; }
void Screen::SetTextRows(int rows) { textRows_ = rows; }
void Screen::SetTextColor(int attribute) { textColor_ = attribute; }
// Row and column are stored as given, without being held to the rows set by SetTextRows.
void Screen::Locate(int row, int col) { cursorRow_ = row; cursorCol_ = col; }
void Screen::Print([[maybe_unused]] std::string_view text, [[maybe_unused]] bool end) {}
// Print takes no position, so the cursor has to be set before it is called.
void Screen::PrintAt(int row, int col, std::string_view text, bool end) { Locate(row, col); Print(text, end); }
void Screen::DrawLine(int, int, int, int, int) {}
void Screen::SetPixel(int, int, int) {}
int Screen::GetPixel(int, int) const { return 0; }
void Screen::FloodFill(int, int, int, int) {}
void Screen::TileFill(int, int, std::string_view, int) {}
void Screen::DrawEllipse(int, int, double, int, double) {}
void Screen::SetViewport(int, int, int, int) {}
void Screen::ResetViewport() {}
void Screen::ClearRect(int, int, int, int) {}
void Screen::ClearScreen() {}
bool Screen::GetImage(int, int, int, int, IntArray&, int) { return false; }
bool Screen::PutImage(int, int, const IntArray&, int, PutAction) { return false; }
// The attribute is used directly as an index into 16 entries, so callers must pass 0 to 15.
void Screen::SetPaletteEntry(int attribute, int colour) { palette_[attribute] = colour; }
// Replaces all 16 entries at once, including those set singly before.
void Screen::ApplyPalette(const std::array<int, 16>& palette) { palette_ = palette; }
uint32_t Screen::EgaRgb(int) { return 0; }
void Screen::Plot(int, int, int) {}
void Screen::DrawGlyph(int, int, uint8_t) {}

}  // namespace sw
