#include <gtest/gtest.h>

#include "window/SdlKeys.h"

namespace sw {
namespace {

// Ctrl+Z and Ctrl+Y come as the control characters DOS gives for them; other Ctrl+letters give no
// key, and the letters alone arrive as text, not as keys.
TEST(DosKeyFor, CtrlZAndCtrlYGiveTheirControlCharactersOnly) {
  EXPECT_EQ(DosKeyFor(SDLK_z, KMOD_LCTRL), "\x1a");
  EXPECT_EQ(DosKeyFor(SDLK_y, KMOD_RCTRL), "\x19");
  EXPECT_EQ(DosKeyFor(SDLK_z, KMOD_NONE), "");
  EXPECT_EQ(DosKeyFor(SDLK_y, KMOD_LSHIFT), "");
  EXPECT_EQ(DosKeyFor(SDLK_x, KMOD_LCTRL), "");
  EXPECT_EQ(DosKeyFor(SDLK_a, KMOD_LCTRL), "");
}

}  // namespace
}  // namespace sw
