#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/KeyList.h"

namespace sw {

// The help F1 shows: every key and mouse action of the editor in a box drawn over the picture by
// the platform (the window, the page), in the editor's own 8 x 8 font on the editor's 80 x 43
// text cells, so it is scaled exactly as the editor's own text is. It is the platform's drawing,
// never the screen's: the editor's pixels, palette and state stay as they were under it. While it
// is shown the help takes every key, wheel notch and click: F1 or Esc or a click closes it, and
// nothing reaches the editor.

// One run of text of the box, in code page 437, at a text cell from (1, 1).
struct HelpText {
  int row = 0;
  int column = 0;
  std::string text;
  uint32_t rgb = 0;
};

// The box's text cells: its frame, title, every entry of the key list (the keys in one column,
// their use wrapped beside them) and the line that says how it closes.
struct HelpBox {
  int top = 0;  // text rows of the frame, from 1
  int bottom = 0;
  std::vector<HelpText> texts;
};
// `ownKeys` are the platform's own, listed after the editor's (platform/KeyList.h).
HelpBox LayOutHelp(std::span<const KeyUse> ownKeys);

// The box as a layer over the 640 x 350 screen: 0xFFRRGGBB where the box is, 0 (clear) elsewhere.
std::vector<uint32_t> DrawHelpLayer(std::span<const KeyUse> ownKeys);

}  // namespace sw
