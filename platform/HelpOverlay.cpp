#include "platform/HelpOverlay.h"

#include <algorithm>
#include <cassert>

#include "platform/KeyList.h"
#include "screen/Font.h"
#include "screen/Screen.h"

namespace sw {

namespace {

constexpr int kColumns = 80;
constexpr int kRows = 43;
constexpr int kCell = 8;
// Inside the frame: a blank column, the keys, a gap, their use, a blank column.
constexpr int kKeysColumn = 3;
constexpr int kKeysWidth = 18;
constexpr int kUseColumn = kKeysColumn + kKeysWidth + 2;
constexpr int kUseWidth = kColumns - 1 - kUseColumn;

// The EGA's own colours for the box: blue ground, bright cyan frame, yellow keys, white words.
constexpr uint32_t kGround = 0x0000AA;
constexpr uint32_t kFrame = 0x55FFFF;
constexpr uint32_t kKeys = 0xFFFF55;
constexpr uint32_t kWords = 0xFFFFFF;

constexpr const char* kTitle = " Spritewerk: the keys and the mouse ";
constexpr const char* kClosing = " F1, Esc or a click closes this help ";

// Code page 437 double-line frame glyphs.
constexpr char kTopLeft = '\xC9';
constexpr char kTopRight = '\xBB';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';
constexpr char kAcross = '\xCD';
constexpr char kDown = '\xBA';

std::string Cp437(std::string_view text) {
  const auto converted = Utf8ToCp437(text);
  assert(converted && "the key list is written in characters the font has");
  return converted.value_or(std::string(text));
}

// Words into lines of at most `width` characters; a word longer than that stands alone.
std::vector<std::string> Wrap(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string word = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// A frame row from `left` to `right` with `label` in its middle.
std::string FrameRow(char left, char right, const std::string& label) {
  std::string row(kColumns, kAcross);
  row.front() = left;
  row.back() = right;
  row.replace((kColumns - label.size()) / 2, label.size(), label);
  return row;
}

}  // namespace

namespace {

// The entries' texts from row 1 on, and the last row they take; `gaps` sets groups apart with an
// empty row.
std::vector<HelpText> LayOutEntries(std::span<const KeyUse> ownKeys, bool gaps, int& rows) {
  std::vector<HelpText> body;
  int row = 0;
  for (std::span<const KeyUse> list : {EditorKeys(), ownKeys}) {
    for (const KeyUse& entry : list) {
      row += gaps && entry.opensGroup ? 2 : 1;
      body.push_back({row, kKeysColumn, Cp437(entry.keys), kKeys});
      const std::vector<std::string> lines = Wrap(Cp437(entry.use), kUseWidth);
      for (std::size_t k = 0; k < lines.size(); ++k)
        body.push_back({row + static_cast<int>(k), kUseColumn, lines[k], kWords});
      row += static_cast<int>(lines.size()) - 1;
    }
  }
  rows = row;
  return body;
}

}  // namespace

HelpBox LayOutHelp(std::span<const KeyUse> ownKeys) {
  int row = 0;
  std::vector<HelpText> body = LayOutEntries(ownKeys, true, row);
  // The frame and a blank row above and below the entries must fit the screen's rows; the groups
  // give up their gaps first.
  if (row + 4 > kRows) body = LayOutEntries(ownKeys, false, row);
  const int height = row + 4;
  assert(height <= kRows && "the key list fits the screen's text rows");
  HelpBox box;
  box.top = (kRows - height) / 2 + 1;
  box.bottom = box.top + height - 1;
  box.texts.push_back({box.top, 1, FrameRow(kTopLeft, kTopRight, kTitle), kFrame});
  for (int r = box.top + 1; r < box.bottom; ++r) {
    box.texts.push_back({r, 1, std::string(1, kDown), kFrame});
    box.texts.push_back({r, kColumns, std::string(1, kDown), kFrame});
  }
  box.texts.push_back({box.bottom, 1, FrameRow(kBottomLeft, kBottomRight, kClosing), kFrame});
  for (HelpText& text : body) {
    text.row += box.top + 1;
    box.texts.push_back(std::move(text));
  }
  return box;
}

std::vector<uint32_t> DrawHelpLayer(std::span<const KeyUse> ownKeys) {
  std::vector<uint32_t> layer(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
  const HelpBox box = LayOutHelp(ownKeys);
  // The layout keeps within the screen's text cells; the drawing keeps within the layer whatever
  // the layout says.
  for (int y = std::max(box.top - 1, 0) * kCell; y < std::min(box.bottom, kRows) * kCell; ++y) {
    std::fill_n(layer.begin() + static_cast<std::ptrdiff_t>(y) * kScreenWidth, kScreenWidth,
                0xFF000000u | kGround);
  }
  for (const HelpText& text : box.texts) {
    if (text.row < 1 || text.row > kRows) continue;
    for (std::size_t k = 0; k < text.text.size(); ++k) {
      const int left = (text.column - 1 + static_cast<int>(k)) * kCell;
      if (left < 0 || left + kCell > kScreenWidth) continue;
      const int top = (text.row - 1) * kCell;
      const auto glyph = Glyph8x8(static_cast<uint8_t>(text.text[k]));
      for (int gy = 0; gy < kCell; ++gy) {
        for (int gx = 0; gx < kCell; ++gx) {
          if ((glyph[static_cast<std::size_t>(gy)] & (0x80 >> gx)) == 0) continue;
          layer[static_cast<std::size_t>(top + gy) * kScreenWidth + left + gx] =
              0xFF000000u | text.rgb;
        }
      }
    }
  }
  return layer;
}

}  // namespace sw
