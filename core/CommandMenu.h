#pragma once

#include <string>
#include <vector>

#include "core/Editor.h"
#include "toolkit/Menus.h"

namespace sw {

// A command of the editor: a procedure on the shared state.
using Command = void (*)(Editor& editor);

// One item of a command menu: the text it prints and the command it runs. An item without a
// command can be chosen but does nothing (a command still to come); an item without text is
// offered but not printed.
struct MenuItem {
  std::string text;
  Command command = nullptr;
};

// A drop-down menu whose items are declared with the commands they run, so that a menu, a reduced
// copy of one or a new command is a list of rows. Item 0, " [0] Exit This Menu", is always there.
class CommandMenu {
 public:
  CommandMenu(int col, int width, int height, std::string title, std::vector<MenuItem> items);

  const MenuLayout& Layout() const { return layout_; }
  // The command of item 1.. (none for item 0 and items without one).
  Command CommandOf(int item) const;

 private:
  MenuLayout layout_;
  std::vector<Command> commands_;
};

// Opens the menu, lets the user choose, closes it and runs the chosen item's command. Returns the
// item chosen (0 for none).
int RunCommandMenu(Editor& editor, const CommandMenu& menu);

}  // namespace sw
