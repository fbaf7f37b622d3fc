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

const MenuLayout& DiskMenuLayout() {
  static const MenuLayout layout{
      1,
      30,
      25,
      "    SAVE AND LOAD FRAMES    ",
      {" [1] Save Active Frame", " [2] Sequential Frame Save", " [3] Random Access Save",
       " [4] Show Save Calculations", " [5] Load Single Frame", " [6] Sequential Frame Load",
       " [7] Random Access Load", " [8] Create a .SET File", " [9] Turn Warnings ON/OFF"},
      10};
  return layout;
}

const MenuLayout& ModeMenuLayout() {
  static const MenuLayout layout{
      7,
      28,
      13,
      "     DRAW MODE SELECT     ",
      {" [1] Dot Drawing Mode", " [2] Line Drawing Mode", " [3] Continuous Line Mode"},
      4};
  return layout;
}

const MenuLayout& ShapeMenuLayout() {
  static const MenuLayout layout{
      14,
      28,
      25,
      "     SHAPES AND FILLS     ",
      {" [1] Make a Circle", " [2] Make a Rectangle", " [3] Make an Elipse",
       " [4] Solid Color Fill", " [5] User Pattern Fill", " [6] Load Fill Patterns",
       " [7] Save Fill Patterns", " [8] Create Fill Patterns", " [9] S. W. Pattern Fill"},
      10};
  return layout;
}

const MenuLayout& ColorMenuLayout() {
  static const MenuLayout layout{
      22,
      31,
      25,
      "      PALETTE AND COLOR      ",
      {" [1] Change a Palette Color", " [2] Save Current Palette", " [3] Load Saved Palette",
       " [4] Restore Default Palette", " [5] Use Spritewerk. Palette",
       " [6] Replace an Image Color", " [7] Inverse Current Image", " [8] Inverse Program Colors",
       " [9] Change Color 15"},
      10};
  return layout;
}

const MenuLayout& EraseMenuLayout() {
  static const MenuLayout layout{
      30,
      26,
      13,
      "     ERASE && CLEAR     ",
      {" [1] Erase Active Frame", " [2] Clear Active Page", " [3] Clear All Pages"},
      4};
  return layout;
}

const MenuLayout& ImageMenuLayout() {
  // Item 9 has no text: it is reached with the key 9 or a click on the window's bottom frame row
  // or the row below it, which the item rows of MenuSelect cover.
  static const MenuLayout layout{
      38,
      30,
      23,
      "      MANIPULATE IMAGE      ",
      {" [1] Horizontal Flip", " [2] Vertical Flip (Invert)", " [3] Flop Image (Hor & Ver)",
       " [4] Move (Shift) Image", " [5] Rotate Image Right", " [6] Rotate Image Left",
       " [7] Replace an Image Color", " [8] Inverse Current Image"},
      10};
  return layout;
}

const MenuLayout& FrameMenuLayout() {
  static const MenuLayout layout{
      46,
      23,
      17,
      "  MANIPULATE FRAMES  ",
      {" [1] Animate Frames", " [2] Duplicate Frame", " [3] Exchange Frames", " [4] Overlay Frames",
       " [5] Resize Frames"},
      6};
  return layout;
}

const MenuLayout& BlockMenuLayout() {
  static const MenuLayout layout{
      54,
      27,
      15,
      " BLOCK GRAPHIC FUNCTIONS ",
      {" [1] Block Erase", " [2] Cut and Paste", " [3] Copy and Stamp", " [4] Add Text Characters"},
      5};
  return layout;
}

}  // namespace sw
