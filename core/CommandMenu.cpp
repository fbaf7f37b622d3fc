#include "core/CommandMenu.h"

#include <utility>

namespace sw {

CommandMenu::CommandMenu(int col, int width, int height, std::string title,
                         std::vector<MenuItem> items)
    : layout_{col, width, height, std::move(title), {}, static_cast<int>(items.size()) + 1} {
  // Trailing items without text print nothing, so the layout lists the texts up to the last one.
  std::size_t printed = items.size();
  while (printed > 0 && items[printed - 1].text.empty())
    --printed;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k < printed) layout_.items.push_back(items[k].text);
    commands_.push_back(items[k].command);
  }
}

Command CommandMenu::CommandOf(int item) const {
  if (item < 1 || item > static_cast<int>(commands_.size())) return nullptr;
  return commands_[static_cast<std::size_t>(item - 1)];
}

int RunCommandMenu(Editor& editor, const CommandMenu& menu) {
  const int item = RunMenu(editor, menu.Layout());
  if (const Command command = menu.CommandOf(item)) command(editor);
  return item;
}

}  // namespace sw
