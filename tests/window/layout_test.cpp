#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/HostClock.h"
#include "platform/PictureLayout.h"
#include "screen/Screen.h"

namespace sw {
namespace {

TEST(FitPicture, KeepsFourByThreeCentredWithBars) {
  struct Case {
    int width, height;
    PictureRect expected;
  };
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},     // exact
      {1280, 960, {0, 0, 1280, 960}},   // twice
      {1024, 480, {192, 0, 640, 480}},  // bars left and right
      {640, 800, {0, 160, 640, 480}},   // bars above and below
      {1920, 1080, {240, 0, 1440, 1080}},
      {641, 480, {0, 0, 640, 480}},  // an odd pixel of bar stays on the right
  };
  for (const Case& c : cases) {
    const PictureRect got = FitPicture(c.width, c.height);
    EXPECT_EQ(got.x, c.expected.x) << c.width << "x" << c.height;
    EXPECT_EQ(got.y, c.expected.y) << c.width << "x" << c.height;
    EXPECT_EQ(got.width, c.expected.width) << c.width << "x" << c.height;
    EXPECT_EQ(got.height, c.expected.height) << c.width << "x" << c.height;
  }
}

TEST(ToScreenPixel, MapsThroughScaleAndLetterboxAndClamps) {
  const PictureRect picture = FitPicture(1024, 480);  // picture at x 192, 640 x 480
  struct Case {
    int x, y, screenX, screenY;
  };
  const Case cases[] = {
      {192, 0, 0, 0},
      {192 + 639, 479, 639, 349},
      {192 + 100, 240, 100, 175},
      {192 + 101, 241, 101, 175},
      {192 + 101, 242, 101, 176},
      {0, 0, 0, 0},           // on the left bar: the picture's left edge
      {1023, 479, 639, 349},  // on the right bar
      {500, -20, 308, 0},     // above the window while dragging
      {500, 900, 308, 349},
  };
  for (const Case& c : cases) {
    const ScreenPoint got = ToScreenPixel(picture, c.x, c.y);
    EXPECT_EQ(got.x, c.screenX) << c.x << "," << c.y;
    EXPECT_EQ(got.y, c.screenY) << c.x << "," << c.y;
  }
}

TEST(OutputSpan, CoversExactlyTheOutputPixelsThatShowTheSource) {
  // Whatever the sizes, the output pixels of a span are those whose nearest source lies in it,
  // so a partial redraw touches every pixel that shows a change and nothing else.
  const PictureRect sizes[] = {{0, 0, 640, 480}, {0, 0, 333, 250}, {0, 0, 1440, 1080}};
  for (const PictureRect& size : sizes) {
    const PictureRect picture{0, 0, size.width, size.height};
    for (int from = 0; from < kScreenHeight; from += 7) {
      const int to = std::min(kScreenHeight, from + 1 + from % 5);
      const Span span = OutputSpan(from, to, kScreenHeight, picture.height);
      for (int o = 0; o < picture.height; ++o) {
        const int source = ToScreenPixel(picture, 0, o).y;
        EXPECT_EQ(o >= span.first && o < span.last, source >= from && source < to)
            << "height " << picture.height << " rows " << from << "-" << to << " output " << o;
      }
    }
  }
}

TEST(ScreenRect, UnionAndIntersect) {
  const ScreenRect a{10, 10, 5, 5}, b{12, 20, 3, 2}, empty{};
  const ScreenRect u = Union(a, b);
  EXPECT_EQ(u.x, 10);
  EXPECT_EQ(u.y, 10);
  EXPECT_EQ(u.width, 5);
  EXPECT_EQ(u.height, 12);
  EXPECT_EQ(Union(empty, b).y, 20);
  EXPECT_TRUE(Intersect(a, b).Empty());
  const ScreenRect clipped = Intersect({636, 345, 10, 16}, {0, 0, kScreenWidth, kScreenHeight});
  EXPECT_EQ(clipped.width, 4);
  EXPECT_EQ(clipped.height, 5);
}

TEST(Ticks, QuantiseToThePcClock) {
  EXPECT_EQ(TickAt(0), 0);
  EXPECT_EQ(TickAt(1.0), 18);  // 18.2 ticks a second
  EXPECT_EQ(TickAt(3600.0), 65543);
  // A day has 1573040 ticks: the last reading of the day is just below midnight.
  EXPECT_EQ(TickAt(86399.999), 1573039);
  EXPECT_NEAR(TickStart(1573039), 86399.95, 0.03);
  for (long long tick : {0LL, 1LL, 17LL, 65543LL, 1573039LL}) {
    EXPECT_EQ(TickAt(TickStart(tick)), tick);
    EXPECT_EQ(TickAt(TickStart(tick + 1) - 1e-6), tick);
  }
}

TEST(Pointer, IsAnOutlinedArrowWithItsHotSpotAtTheTip) {
  std::string shape;
  for (int row = 0; row < kPointerHeight; ++row) {
    for (int column = 0; column < kPointerWidth; ++column)
      shape += PointerPixel(column, row);
    shape += '\n';
  }
  EXPECT_EQ(shape,
            "X.........\n"
            "XX........\n"
            "XWX.......\n"
            "XWWX......\n"
            "XWWWX.....\n"
            "XWWWWX....\n"
            "XWWWWWX...\n"
            "XWWWWWWX..\n"
            "XWWWWWWWX.\n"
            "XWWWWWXXXX\n"
            "XWWXWWX...\n"
            "XWX.XWWX..\n"
            "XX..XWWX..\n"
            "X....XWWX.\n"
            ".....XWWX.\n"
            "......XX..\n");
  // No body pixel touches a clear one: the outline keeps it visible on any background.
  for (int row = 0; row < kPointerHeight; ++row) {
    for (int column = 0; column < kPointerWidth; ++column) {
      if (PointerPixel(column, row) != 'W') continue;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        EXPECT_NE(PointerPixel(column + dx, row + dy), '.') << column << "," << row;
      }
    }
  }
  EXPECT_EQ(PointerPixel(-1, 0), '.');
  EXPECT_EQ(PointerPixel(0, kPointerHeight), '.');
}

}  // namespace
}  // namespace sw
