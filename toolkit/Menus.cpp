/*
 * Draws a drop-down menu in the pop-up window and turns a digit, Esc or a left click into an item
 * number. RunMenu opens the window, prints the items and hands their rows to MenuSelect, whose
 * input loop asks StepMenuSelect about each input until it gives a number. The window is closed
 * only after the choice is made.
 */
#include "toolkit/Menus.h"

#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {

std::optional<int> StepMenuSelect(const MenuChoices& choices, const ModalInput& input) {
  if (input.source == ModalInput::Source::Key) {
    if (input.key.size() != 1) return std::nullopt;
    const char c = input.key[0];
    if (c == 27) return 0;
    if (c >= '0' && c <= '9' && c - '0' < choices.count) return c - '0';
    return std::nullopt;
  }
  // Each item owns its text row and the empty row under it; the first pixel row and column of
  // the item area belong to the outside.
  const ButtonPress& press = input.press;
  // With firstRow 4 and count 3, top is 24, so y 25 to 71 hits an item: y 39 gives 15 / 16 = 0, y
  // 40 gives item 1.
  const int top = 8 * choices.firstRow - 8;
  if (press.y > top && press.y < top + 16 * choices.count && press.x > 8 * choices.leftCol - 8 &&
      press.x < 8 * choices.rightCol) {
    return (press.y - top) / 16;
  }
  return 0;
}

int MenuSelect(ToolkitState& toolkit, int firstRow, int leftCol, int rightCol, int count) {
  const MenuChoices choices{firstRow, leftCol, rightCol, count};
  ShowPointer(toolkit);
  const int item = RunInputLoop(toolkit, LoopButtons::Left, NoPause, [&](const ModalInput& input) {
    return StepMenuSelect(choices, input);
  });
  HidePointer(toolkit);
  return item;
}

int RunMenu(ToolkitState& toolkit, const MenuLayout& layout) {
  Screen& screen = toolkit.screen;
  OpenWindow(toolkit, layout.col, 1, layout.width, layout.height);
  const int col = toolkit.WindowCol;
  const int row = toolkit.WindowRow;
  screen.SetTextColor(15);
  screen.PrintAt(row, col, layout.title);
  screen.PrintAt(row + 1, col, std::string(layout.title.size(), '-'));
  screen.PrintAt(row + 3, col, kExitMenuItem);
  // Item k lands on row + 3 + 2k, the two-row spacing StepMenuSelect divides by.
  for (std::size_t k = 1; k <= layout.items.size(); ++k)
    screen.PrintAt(row + 5 + 2 * static_cast<int>(k - 1), col, layout.items[k - 1]);
  const int item =
      MenuSelect(toolkit, row + 3, col, col + toolkit.WindowInnerWidth - 1, layout.count);
  CloseWindow(toolkit);
  return item;
}

}  // namespace sw
