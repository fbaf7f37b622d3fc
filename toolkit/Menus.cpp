// Placeholder bodies; each is replaced by the real command.
#include "toolkit/Menus.h"

namespace sw {

int MenuSelect([[maybe_unused]] Editor& editor, [[maybe_unused]] int firstRow, [[maybe_unused]] int leftCol, [[maybe_unused]] int rightCol, [[maybe_unused]] int count) { return 0; }
int RunMenu([[maybe_unused]] Editor& editor, [[maybe_unused]] const MenuLayout& layout) { return 0; }
const MenuLayout& DiskMenuLayout() { static const MenuLayout layout{}; return layout; }
const MenuLayout& ModeMenuLayout() { static const MenuLayout layout{}; return layout; }
const MenuLayout& ShapeMenuLayout() { static const MenuLayout layout{}; return layout; }
const MenuLayout& ColorMenuLayout() { static const MenuLayout layout{}; return layout; }
const MenuLayout& EraseMenuLayout() { static const MenuLayout layout{}; return layout; }
const MenuLayout& ImageMenuLayout() { static const MenuLayout layout{}; return layout; }
const MenuLayout& FrameMenuLayout() { static const MenuLayout layout{}; return layout; }
const MenuLayout& BlockMenuLayout() { static const MenuLayout layout{}; return layout; }

}  // namespace sw
