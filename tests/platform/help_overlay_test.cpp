#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "platform/HelpOverlay.h"
#include "platform/KeyList.h"
#include "screen/Font.h"
#include "screen/Screen.h"

namespace sw {
namespace {

// Every text of the box, row by row, as one string per text row (blanks where nothing is).
std::vector<std::string> Rows(const HelpBox& box) {
  std::vector<std::string> rows(44, std::string(80, ' '));
  for (const HelpText& text : box.texts) {
    EXPECT_GE(text.row, 1);
    EXPECT_LE(text.row, 43);
    EXPECT_GE(text.column, 1);
    EXPECT_LE(text.column - 1 + static_cast<int>(text.text.size()), 80) << text.text;
    rows[static_cast<std::size_t>(text.row)].replace(static_cast<std::size_t>(text.column - 1),
                                                     text.text.size(), text.text);
  }
  return rows;
}

// The window's box and the page's: the editor's keys, then the platform's own.
struct Platform {
  const char* name;
  std::span<const KeyUse> ownKeys;
};
class HelpOverlayOf : public ::testing::TestWithParam<Platform> {};
INSTANTIATE_TEST_SUITE_P(Platforms, HelpOverlayOf,
                         ::testing::Values(Platform{"window", WindowOwnKeys()},
                                           Platform{"page", PageOwnKeys()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(HelpOverlayOf, TheBoxHoldsEveryEntryOfTheKeyListWithinTheScreensTextCells) {
  const HelpBox box = LayOutHelp(GetParam().ownKeys);
  ASSERT_GE(box.top, 1);
  ASSERT_LE(box.bottom, 43);
  const std::vector<std::string> rows = Rows(box);
  EXPECT_NE(rows[static_cast<std::size_t>(box.top)].find(" Spritewerk: the keys and the mouse "),
            std::string::npos);
  EXPECT_NE(
      rows[static_cast<std::size_t>(box.bottom)].find(" F1, Esc or a click closes this help "),
      std::string::npos);
  // Each entry's keys start a row in the keys' column, and the words of its use follow in order,
  // wrapped over that row and the next ones, in the column beside.
  std::vector<KeyUse> entries(EditorKeys().begin(), EditorKeys().end());
  entries.insert(entries.end(), GetParam().ownKeys.begin(), GetParam().ownKeys.end());
  int row = box.top + 1;
  for (const KeyUse& entry : entries) {
    SCOPED_TRACE(std::string(entry.keys));
    while (row < box.bottom &&
           rows[static_cast<std::size_t>(row)].substr(2, entry.keys.size()) != entry.keys)
      ++row;
    ASSERT_LT(row, box.bottom) << "keys not found in order";
    std::string use;
    for (int r = row; r < box.bottom; ++r) {
      const std::string& line = rows[static_cast<std::size_t>(r)];
      if (r > row && line.substr(2, 18) != std::string(18, ' ')) break;
      const std::size_t last = line.find_last_not_of(' ', 78);
      if (last == std::string::npos || last < 22) break;
      use += (use.empty() ? "" : " ") + line.substr(22, last - 21);
    }
    EXPECT_EQ(use, entry.use);
    ++row;
  }
}

TEST_P(HelpOverlayOf, TheLayerIsTheBoxInTheEditorsFontAndClearElsewhere) {
  const HelpBox box = LayOutHelp(GetParam().ownKeys);
  const std::vector<uint32_t> layer = DrawHelpLayer(GetParam().ownKeys);
  ASSERT_EQ(layer.size(), static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  const auto at = [&](int x, int y) {
    return layer[static_cast<std::size_t>(y * kScreenWidth + x)];
  };
  // Above and below the box the screen shows through.
  if (box.top > 1) {
    EXPECT_EQ(at(320, (box.top - 1) * 8 - 1), 0u);
  }
  if (box.bottom < 43) {
    EXPECT_EQ(at(320, box.bottom * 8), 0u);
  }
  EXPECT_NE(at(320, (box.top - 1) * 8), 0u);
  // The first entry's first key, in its cell, pixel for pixel the 8 x 8 glyph in yellow on blue.
  const HelpText* first = nullptr;
  for (const HelpText& text : box.texts) {
    if (text.text == EditorKeys().front().keys) first = &text;
  }
  ASSERT_NE(first, nullptr);
  const auto glyph = Glyph8x8(static_cast<uint8_t>(first->text[0]));
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool lit = (glyph[static_cast<std::size_t>(y)] & (0x80 >> x)) != 0;
      EXPECT_EQ(at((first->column - 1) * 8 + x, (first->row - 1) * 8 + y),
                lit ? 0xFFFFFF55u : 0xFF0000AAu)
          << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace sw
