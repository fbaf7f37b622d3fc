#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "shell/Initialise.h"
#include "tests/support/TestSupport.h"

namespace sw::test {

// An editor as the main loop finds it after start-up: the main screen drawn, the cursor block and
// the colour marker built, pages 2 to 6 holding the empty storage area and the slot table filled.
struct EditingRig : TestRig {
  EditingRig() {
    Editor& e = *editor;
    BuildCursorImages(e);
    DrawMainScreen(e);
    e.FramePage[1].Redim(2);
    for (int page = 2; page <= 6; ++page) {
      e.FramePage[static_cast<std::size_t>(page)].Redim(ImageArraySize(635, 147) + 1);
      screen.GetImage(1, 202, 635, 348, e.FramePage[static_cast<std::size_t>(page)]);
    }
    FillSlotTable(e);
  }

  Editor& Ed() { return *editor; }

  // Puts a hex map into the actual-size view from the frame's top-left pixel and brings the edit
  // grid up to date, as a tool that drew there would.
  void DrawFrame(std::string_view map) {
    DrawRegion(screen, 303, 159, map);
    RefreshEditGrid(*editor);
  }
  std::string ViewRegion(int width, int height) const {
    return ReadRegion(screen, 303, 159, width, height);
  }
  std::string SlotRegion(int slot, int width, int height) const {
    const auto& corner = editor->SlotTable[static_cast<std::size_t>(slot)];
    return ReadRegion(screen, corner[1], corner[2], width, height);
  }
  void DrawSlot(int slot, std::string_view map) {
    const auto& corner = editor->SlotTable[static_cast<std::size_t>(slot)];
    DrawRegion(screen, corner[1], corner[2], map);
  }
  // The left-button click that lands in the middle of an edit-grid cell.
  void ClickCell(int i, int j, int button = 0) {
    Click(6 * i - 2, editor->EditGridTop + 6 * j - 2, button);
  }
};

// The edit grid shows the frame's actual-size view magnified six times: every pixel of every cell
// of the frame has its view pixel's attribute.
inline ::testing::AssertionResult GridMatchesView(const Editor& editor) {
  const Screen& screen = editor.screen;
  for (int j = 1; j <= editor.FrameHeight; ++j) {
    for (int i = 1; i <= editor.FrameWidth; ++i) {
      const int expected = screen.Attribute(302 + i, 158 + j);
      for (int dy = 0; dy < 6; ++dy) {
        for (int dx = 0; dx < 6; ++dx) {
          const int seen = screen.Attribute(6 * i - 5 + dx, editor.EditGridTop + 6 * j - 5 + dy);
          if (seen != expected) {
            return ::testing::AssertionFailure()
                   << "cell (" << i << ", " << j << ") shows " << seen << " at (" << dx << ", "
                   << dy << "); the view pixel is " << expected;
          }
        }
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace sw::test
