#include "toolkit/Menus.h"

#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {

int MenuSelect(ToolkitState& toolkit, int firstRow, int leftCol, int rightCol, int count) {
  ShowPointer(toolkit);
  for (;;) {
    const std::string key = toolkit.keyboard.ReadKey();
    if (key.size() == 1) {
      const char c = key[0];
      if (c == 27) {
        HidePointer(toolkit);
        return 0;
      }
      if (c >= '0' && c <= '9' && c - '0' < count) {
        HidePointer(toolkit);
        return c - '0';
      }
    }

    const ButtonPress press = ButtonPresses(toolkit, 0);
    if (press.presses == 0) continue;
    HidePointer(toolkit);
    // Each item owns its text row and the empty row under it; the first pixel row and column of
    // the item area belong to the outside.
    const int top = 8 * firstRow - 8;
    if (press.y > top && press.y < top + 16 * count && press.x > 8 * leftCol - 8 &&
        press.x < 8 * rightCol) {
      return (press.y - top) / 16;
    }
    return 0;
  }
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
  for (std::size_t k = 1; k <= layout.items.size(); ++k)
    screen.PrintAt(row + 5 + 2 * static_cast<int>(k - 1), col, layout.items[k - 1]);
  const int item =
      MenuSelect(toolkit, row + 3, col, col + toolkit.WindowInnerWidth - 1, layout.count);
  CloseWindow(toolkit);
  return item;
}

}  // namespace sw
