#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/InputLoop.h"
#include "toolkit/ToolkitState.h"

namespace sw {

// Item 0 of every menu.
inline constexpr char kExitMenuItem[] = " [0] Exit This Menu";

// The rows of a menu's choices: item 0's text row, the columns its items span, how many it offers.
struct MenuChoices {
  int firstRow;
  int leftCol;
  int rightCol;
  int count;
};
// One input: a digit below the count chooses its item, Esc item 0; any press ends the choice, with
// the item whose row it hit or 0 outside. Other keys change nothing.
std::optional<int> StepMenuSelect(const MenuChoices& choices, const ModalInput& input);
// Reads a digit key or a click on an item row: 0 to count - 1; 0 also for Esc or a click outside.
int MenuSelect(ToolkitState& toolkit, int firstRow, int leftCol, int rightCol, int count);

// One drop-down menu under the command bar.
struct MenuLayout {
  int col;    // window column
  int width;  // window size in cells
  int height;
  std::string title;               // as wide as the inside
  std::vector<std::string> items;  // items 1.. as printed (item 0 is always " [0] Exit This Menu")
  int count;                       // choices MenuSelect offers, item 0 included
};

// Opens the menu's window, prints its title, dash line and items, lets the user choose, closes the
// window and returns the choice (0 for none).
int RunMenu(ToolkitState& toolkit, const MenuLayout& layout);

}  // namespace sw
