/*
 * Checks the packed copy of a screen rectangle that SavePixels writes into an IntArray and
 * RestorePixels puts back. The tests pin the byte layout and size, then run round trips in which
 * FillRect spoils the rectangle between save and restore. Change tracking is read through
 * DrawnSinceMark and Revision, so MarkDrawn has to come just before the restore being judged.
 * Tables of bad positions, arrays and indexes show that a refused call changes nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "screen/Screen.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {

using test::ArrayBytes;
using test::DrawRegion;
using test::PaintPattern;
using test::ReadRegion;

// A byte holds two pixels, the left one in its low four bits: 0 then 1 gives 0x10. Seventeen
// pixels need 9 bytes, so two rows take 18 bytes, or 9 elements after the two for width and
// height. The odd last pixel sits alone as 0x01.
TEST(SavedPixels, TwoPixelsToAByteLeftOneLowEachRowFromAFreshByte) {
  Screen screen;
  DrawRegion(screen, 5, 6,
             "0123456789ABCDEF1\n"
             "F00000000000000E2");
  IntArray saved(SavedPixelsSize(17, 2));
  ASSERT_EQ(saved.Size(), 2 + 9);
  ASSERT_TRUE(screen.SavePixels(5, 6, 21, 7, saved));
  EXPECT_EQ(ArrayBytes(saved, 0, 22),
            (std::vector<int>{0x11, 0x00, 0x02, 0x00,                                // 17 x 2
                              0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE, 0x01,  // row 1
                              0x0F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x02}));
}

TEST(SavedPixels, NeverTakeMoreRoomThanAFrameImageOfTheSameSize) {
  for (int w = 1; w <= kScreenWidth; ++w) {
    for (int h = 1; h <= kScreenHeight; ++h) {
      // There is no slack at some widths: 8 pixels take 4 bytes a row in either form.
      ASSERT_LE(SavedPixelsSize(w, h), ImageArraySize(w, h)) << w << " x " << h;
    }
  }
}

TEST(SavedPixels, PutBackEveryPixelAsItWas) {
  for (const auto& [x, y, w, h] :
       {std::array{40, 50, 1, 3}, std::array{40, 50, 9, 2}, std::array{303, 159, 48, 32},
        std::array{0, 0, 17, 1}, std::array{623, 340, 17, 10}, std::array{1, 202, 635, 147},
        std::array{0, 0, 640, 350}}) {
    Screen screen;
    PaintPattern(screen);
    const std::vector<uint8_t> painted = screen.Pixels();
    IntArray saved(SavedPixelsSize(w, h));
    ASSERT_TRUE(screen.SavePixels(x, y, x + w - 1, y + h - 1, saved));
    screen.FillRect(x, y, x + w - 1, y + h - 1, 15);
    // Drops the fill from the record, so the rectangle found below can come only from the restore.
    screen.MarkDrawn();
    ASSERT_TRUE(screen.RestorePixels(x, y, saved));
    EXPECT_EQ(screen.Pixels(), painted) << w << " x " << h;
    const std::vector<ScreenRect> drawn(screen.DrawnSinceMark().begin(),
                                        screen.DrawnSinceMark().end());
    EXPECT_EQ(drawn, (std::vector<ScreenRect>{{x, y, w, h}})) << w << " x " << h;
  }
}

TEST(SavedPixels, PuttingBackWhatIsThereRecordsNothing) {
  Screen screen;
  PaintPattern(screen);
  IntArray saved(SavedPixelsSize(30, 20));
  ASSERT_TRUE(screen.SavePixels(100, 100, 129, 119, saved));
  screen.MarkDrawn();
  const uint64_t revision = screen.Revision();
  ASSERT_TRUE(screen.RestorePixels(100, 100, saved));
  EXPECT_TRUE(screen.DrawnSinceMark().Empty());
  EXPECT_EQ(screen.Revision(), revision);
}

TEST(SavedPixels, CountFromTheViewportCorner) {
  Screen screen;
  DrawRegion(screen, 0, 0, "123\n45F");
  IntArray saved(SavedPixelsSize(3, 2));
  ASSERT_TRUE(screen.SavePixels(0, 0, 2, 1, saved));
  screen.SetViewport(303, 159, 350, 190);
  // Lands at screen (348, 189), as 303 + 45 = 348 and 159 + 30 = 189, and fills the viewport's
  // bottom right corner. ReadRegion takes screen coordinates, so it can look one pixel beyond the
  // viewport.
  ASSERT_TRUE(screen.RestorePixels(45, 30, saved));
  EXPECT_EQ(ReadRegion(screen, 347, 188, 5, 4), "00000\n01230\n045F0\n00000");
  IntArray back(SavedPixelsSize(3, 2));
  ASSERT_TRUE(screen.SavePixels(47, 31, 45, 30, back));
  EXPECT_EQ(back.Elements(), saved.Elements());
}

TEST(SavedPixels, FailAndChangeNothingWhenTheyCannotBeKeptOrPutBack) {
  IntArray frame(SavedPixelsSize(48, 32));
  frame[0] = 48;
  frame[1] = 32;
  IntArray shortArray(SavedPixelsSize(48, 32) - 1);
  shortArray[0] = 48;
  shortArray[1] = 32;
  IntArray zeroWidth(SavedPixelsSize(8, 1));
  // Element 0 stays 0, so the header claims a height of 1 and no width.
  zeroWidth[1] = 1;
  IntArray tooWide(SavedPixelsSize(641, 1));
  tooWide[0] = 641;
  tooWide[1] = 1;
  struct Put {
    const char* what;
    // Sets a viewport of exactly 48 x 32, where a shift of one pixel pushes the frame out.
    bool viewport;
    int x, y;
    const IntArray* array;
    int index;
  };
  const Put puts[] = {
      {"right edge", false, 593, 0, &frame, 0},
      {"bottom edge", false, 0, 319, &frame, 0},
      {"left of the screen", false, -1, 0, &frame, 0},
      {"past the viewport's right", true, 1, 0, &frame, 0},
      {"above the viewport", true, 0, -1, &frame, 0},
      {"array one element short", false, 0, 0, &shortArray, 0},
      {"index past the picture", false, 0, 0, &frame, 1},
      {"negative index", false, 0, 0, &frame, -1},
      {"zero width", false, 0, 0, &zeroWidth, 0},
      {"wider than the screen", false, 0, 0, &tooWide, 0},
  };
  for (const Put& c : puts) {
    Screen screen;
    PaintPattern(screen);
    if (c.viewport) screen.SetViewport(303, 159, 350, 190);
    const std::vector<uint8_t> before = screen.Pixels();
    const uint64_t revision = screen.Revision();
    EXPECT_FALSE(screen.RestorePixels(c.x, c.y, *c.array, c.index)) << c.what;
    EXPECT_EQ(screen.Pixels(), before) << c.what;
    EXPECT_EQ(screen.Revision(), revision) << c.what;
  }

  struct Save {
    const char* what;
    bool viewport;
    int x1, y1, x2, y2;
    int size;
    int index;
  };
  const Save saves[] = {
      {"past the right edge", false, 600, 0, 640, 10, 1000, 0},
      {"left of the screen", false, -1, 0, 10, 10, 1000, 0},
      {"outside the viewport", true, 0, 0, 48, 31, 1000, 0},
      {"array one element short", false, 0, 0, 47, 31, SavedPixelsSize(48, 32) - 1, 0},
      {"index leaves too little room", false, 0, 0, 47, 31, SavedPixelsSize(48, 32), 1},
      {"negative index", false, 0, 0, 7, 7, 1000, -1},
  };
  for (const Save& c : saves) {
    Screen screen;
    PaintPattern(screen);
    if (c.viewport) screen.SetViewport(303, 159, 350, 190);
    IntArray array(c.size);
    // Marks the element where the width would go. The rest are 0, so a written header or nonzero
    // pixel shows in the two checks below.
    array[0] = 77;
    EXPECT_FALSE(screen.SavePixels(c.x1, c.y1, c.x2, c.y2, array, c.index)) << c.what;
    EXPECT_EQ(array[0], 77) << c.what;
    EXPECT_EQ(std::count(array.Elements().begin(), array.Elements().end(), 0), c.size - 1)
        << c.what;
  }
}

}  // namespace
}  // namespace sw
