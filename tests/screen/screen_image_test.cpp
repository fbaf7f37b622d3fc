/*
 * Checks GetImage, which captures a rectangle into an IntArray as bit planes, and PutImage, which
 * draws such an array back with one of three actions. The layout is compared with hand-worked
 * bytes, with a slow bit-by-bit reference and with EncodeFrameImage and DecodeFrameImage. Data
 * goes from a painted screen to the array and then back to the same screen or a blank one. The
 * last two tests hold the refusals: a failed call leaves pixels, revision and array untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/Screen.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {

using test::ArrayBytes;
using test::DrawRegion;
using test::PaintPattern;
using test::ReadRegion;

// The layout written out bit by bit, to check the packed capture against.
std::vector<int> ReferenceImage(const Screen& screen, int x, int y, int w, int h) {
  // Rounds up to whole bytes: 635 pixels need 80, and 1 pixel still needs a full byte.
  const int planeBytes = (w + 7) / 8;
  // Width and height come first, two bytes each with the low byte leading.
  std::vector<int> bytes{w & 0xFF, w >> 8, h & 0xFF, h >> 8};
  for (int row = 0; row < h; ++row) {
    // A row is stored as four runs, one per attribute bit from lowest to highest, before the next
    // row starts.
    for (int plane = 0; plane < 4; ++plane) {
      for (int b = 0; b < planeBytes; ++b) {
        int byte = 0;
        for (int bit = 0; bit < 8; ++bit) {
          const int col = 8 * b + bit;
          // The width test keeps padding bits 0 and avoids reading pixels beside the rectangle.
          // Bit 0 of the loop maps to 0x80, so the leftmost pixel lands in the top bit.
          if (col < w && (screen.Attribute(x + col, y + row) >> plane & 1)) byte |= 0x80 >> bit;
        }
        bytes.push_back(byte);
      }
    }
  }
  return bytes;
}

// B is binary 1011, so planes 0, 1 and 3 get 0x80 and plane 2 gets 0. In the next row 6 is 0110,
// which sets planes 1 and 2. The F pixels to the right lie outside the capture and must not leak
// into the padding.
TEST(ScreenImage, OnePixelWideCaptureHasOneBytePerPlaneWithPaddingZero) {
  Screen screen;
  DrawRegion(screen, 10, 20,
             "BF\n"
             "6F");
  IntArray image(ImageArraySize(1, 2));
  ASSERT_TRUE(screen.GetImage(10, 20, 10, 21, image));
  EXPECT_EQ(ArrayBytes(image, 0, 12), (std::vector<int>{0x01, 0x00, 0x02, 0x00, 0x80, 0x80, 0x00,
                                                        0x80, 0x00, 0x80, 0x80, 0x00}));
}

TEST(ScreenImage, EightAndNinePixelWideCapturesPackTheLeftmostPixelInBitSeven) {
  Screen screen;
  DrawRegion(screen, 3, 4, "01234567F\n89ABCDEF1F");
  IntArray image(ImageArraySize(9, 1));
  // Attributes 0 to 7 from left to right give plane 0 the bits 01010101, or 0x55, plane 1 0x33,
  // plane 2 0x0F and plane 3 nothing. The array has room for 9 pixels, more than this capture
  // needs.
  ASSERT_TRUE(screen.GetImage(3, 4, 10, 4, image));
  EXPECT_EQ(ArrayBytes(image, 0, 8),
            (std::vector<int>{0x08, 0x00, 0x01, 0x00, 0x55, 0x33, 0x0F, 0x00}));
  // The ninth pixel has attribute 1, so it adds a second byte to each run, and that byte is 0x80
  // in plane 0 alone.
  ASSERT_TRUE(screen.GetImage(3, 5, 11, 5, image));
  EXPECT_EQ(ArrayBytes(image, 0, 12), (std::vector<int>{0x09, 0x00, 0x01, 0x00, 0x55, 0x80, 0x33,
                                                        0x00, 0x0F, 0x00, 0xFF, 0x00}));
}

TEST(ScreenImage, FrameWideCaptureHasSixBytesPerPlaneRun) {
  Screen screen;
  DrawRegion(
      screen, 303, 159, std::string(48, '5') + "F\n" + [] {
        std::string row;
        for (int k = 0; k < 24; ++k)
          row += "F0";
        return row + "F";
      }());
  IntArray image(ImageArraySize(48, 2) + 3);
  // Index 3 makes the header start at the fourth element. The F column at x = 351 lies just right
  // of the rectangle.
  ASSERT_TRUE(screen.GetImage(303, 159, 350, 160, image, 3));
  std::vector<int> expected{48, 0, 2, 0};
  // Attribute 5 sets planes 0 and 2, giving six bytes of 0xFF, six of 0, and the same again. The
  // second row alternates F and 0, so its 24 bytes are 10101010, or 0xAA.
  for (int plane : {0xFF, 0x00, 0xFF, 0x00})
    expected.insert(expected.end(), 6, plane);
  expected.insert(expected.end(), 24, 0xAA);
  EXPECT_EQ(ArrayBytes(image, 3, 4 + 4 * 6 * 2), expected);
  EXPECT_EQ(image[0], 0);  // elements before the index are left alone
}

TEST(ScreenImage, StorageAreaCaptureMatchesTheLayoutBitForBit) {
  Screen screen;
  PaintPattern(screen);
  IntArray image(ImageArraySize(635, 147));
  ASSERT_TRUE(screen.GetImage(1, 202, 635, 348, image));
  const std::vector<int> expected = ReferenceImage(screen, 1, 202, 635, 147);
  // The picture fills the array exactly: 4 + 147 x 320 = 47044 bytes, two per element.
  ASSERT_EQ(static_cast<int>(expected.size()), 2 * image.Size());
  EXPECT_EQ(ArrayBytes(image, 0, image.Size() * 2), expected);
  // 635 pixels leave 5 padding bits in the last byte of every plane run.
  for (int row = 0; row < 147; ++row) {
    for (int plane = 0; plane < 4; ++plane) {
      // Byte 79 is the last of an 80-byte run, four runs make the 320 bytes of a row, and the 4
      // skips the header. For row 1, plane 2 the offset is 4 + 320 + 160 + 79 = 563.
      EXPECT_EQ(image.Byte(0, 4 + row * 320 + plane * 80 + 79) & 0x1F, 0) << row << " " << plane;
    }
  }
}

// The screen packs pixels its own fast way; what it captures must be what the codec makes of the
// same pixels, and what it draws what the codec reads out of the picture.
TEST(ScreenImage, CapturesAndDrawsWhatTheFrameImageCodecEncodesAndDecodes) {
  for (const auto& [x, y, w, h] : {std::array{40, 50, 1, 3}, std::array{7, 20, 19, 5},
                                   std::array{303, 159, 48, 32}, std::array{0, 0, 640, 350}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    Screen screen;
    PaintPattern(screen);
    // Copies the same rectangle pixel by pixel, a path that does not go through GetImage.
    FramePixels pixels(w, h);
    for (int row = 0; row < h; ++row) {
      for (int col = 0; col < w; ++col)
        pixels.Set(col, row, screen.Attribute(x + col, y + row));
    }
    IntArray captured(ImageArraySize(w, h));
    ASSERT_TRUE(screen.GetImage(x, y, x + w - 1, y + h - 1, captured));
    EXPECT_EQ(captured.Elements(), EncodeFrameImage(pixels).Elements());

    // A fresh screen is black, so any colour read back from it below came from the array.
    Screen blank;
    ASSERT_TRUE(blank.PutImage(x, y, captured, 0, PutAction::Pset));
    const auto decoded = DecodeFrameImage(captured, 0);
    // Must hold before the result is dereferenced in the next check.
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, pixels);
    EXPECT_EQ(ReadRegion(blank, x, y, w, h), ReadRegion(screen, x, y, w, h));
  }
}

TEST(ScreenImage, CornersInEitherOrderCaptureTheSameRectangle) {
  Screen screen;
  PaintPattern(screen);
  IntArray forward(ImageArraySize(20, 7));
  IntArray backward(ImageArraySize(20, 7));
  ASSERT_TRUE(screen.GetImage(5, 30, 24, 36, forward));
  ASSERT_TRUE(screen.GetImage(24, 30, 5, 36, backward));
  EXPECT_EQ(forward.Elements(), backward.Elements());
  ASSERT_TRUE(screen.GetImage(24, 36, 5, 30, backward));
  EXPECT_EQ(forward.Elements(), backward.Elements());
}

TEST(ScreenImage, PutImageRedrawsWhatWasCaptured) {
  for (const auto& [x, y, w, h] :
       {std::array{40, 50, 1, 3}, std::array{40, 50, 9, 2}, std::array{303, 159, 48, 32},
        std::array{1, 202, 635, 147}, std::array{0, 0, 640, 350}}) {
    Screen screen;
    PaintPattern(screen);
    const std::vector<uint8_t> painted = screen.Pixels();
    IntArray image(ImageArraySize(w, h));
    ASSERT_TRUE(screen.GetImage(x, y, x + w - 1, y + h - 1, image));
    // Wipes the rectangle, so a PutImage that drew nothing would be noticed. The comparison below
    // covers the whole screen and so also catches pixels drawn outside the rectangle.
    screen.ClearRect(x, y, x + w - 1, y + h - 1);
    ASSERT_TRUE(screen.PutImage(x, y, image, 0, PutAction::Pset));
    EXPECT_EQ(screen.Pixels(), painted) << w << " x " << h;
  }
}

TEST(ScreenImage, TheThreeActionsCopyInvertOrCombine) {
  const char* picture = "0123\n89AF";
  const char* under = "55557\nF0F07";
  // Pset copies the picture. Preset stores 15 minus the attribute, so 0123 becomes FEDC. Xor
  // combines with what is there: 5 with 0, 1, 2, 3 gives 5476. The fifth column, 7, lies beside
  // the four-pixel picture and must survive.
  const std::pair<PutAction, const char*> cases[] = {
      {PutAction::Pset, "01237\n89AF7"},
      {PutAction::Preset, "FEDC7\n76507"},
      {PutAction::Xor, "54767\n795F7"},
  };
  for (const auto& [action, expected] : cases) {
    Screen screen;
    DrawRegion(screen, 0, 0, picture);
    IntArray image(ImageArraySize(4, 2));
    ASSERT_TRUE(screen.GetImage(0, 0, 3, 1, image));
    DrawRegion(screen, 100, 60, under);
    ASSERT_TRUE(screen.PutImage(100, 60, image, 0, action));
    EXPECT_EQ(ReadRegion(screen, 100, 60, 5, 2), expected);
  }
}

TEST(ScreenImage, PaddingBitsAreIgnoredWhenDrawing) {
  Screen screen;
  IntArray image(ImageArraySize(3, 1));
  // Only three pixels are declared, but the loop below sets all eight bits in each plane byte. The
  // five extra bits must not colour x = 13 and beyond.
  image[0] = 3;
  image[1] = 1;
  for (int k = 0; k < 4; ++k)
    image.SetByte(0, 4 + k, 0xFF);
  ASSERT_TRUE(screen.PutImage(10, 10, image, 0, PutAction::Pset));
  EXPECT_EQ(ReadRegion(screen, 9, 10, 6, 1), "0FFF00");
}

TEST(ScreenImage, PutImageCountsFromTheViewportCorner) {
  Screen screen;
  DrawRegion(screen, 0, 0, "12\n34");
  IntArray image(ImageArraySize(2, 2));
  ASSERT_TRUE(screen.GetImage(0, 0, 1, 1, image));
  screen.SetViewport(303, 159, 350, 190);
  // Screen position is (303 + 46, 159 + 30) = (349, 189), so the 2 x 2 picture ends exactly on the
  // viewport's last column and row.
  ASSERT_TRUE(screen.PutImage(46, 30, image, 0, PutAction::Pset));
  EXPECT_EQ(ReadRegion(screen, 349, 189, 2, 2), "12\n34");
  IntArray back(ImageArraySize(2, 2));
  ASSERT_TRUE(screen.GetImage(46, 30, 47, 31, back));
  EXPECT_EQ(back.Elements(), image.Elements());
}

TEST(ScreenImage, PutImageFailsAndDrawsNothingWhenThePictureCannotBeDrawn) {
  IntArray frame(ImageArraySize(48, 32));
  frame[0] = 48;
  frame[1] = 32;
  for (int k = 4; k < 2 * frame.Size(); ++k)
    frame.SetByte(0, k, 0xA5);
  // The header asks for 48 x 32, but one element of the pixel data is absent.
  IntArray shortArray(ImageArraySize(48, 32) - 1);
  shortArray[0] = 48;
  shortArray[1] = 32;
  IntArray zeroWidth(ImageArraySize(8, 1));
  zeroWidth[1] = 1;
  // Holds a width and has no element for the height.
  IntArray headerOnly(1);
  headerOnly[0] = 1;
  struct Case {
    const char* what;
    bool viewport;
    int x, y;
    const IntArray* array;
    int index;
  };
  const Case cases[] = {
      {"right edge", false, 593, 0, &frame, 0},
      {"bottom edge", false, 0, 319, &frame, 0},
      {"left of the screen", false, -1, 0, &frame, 0},
      {"above the screen", false, 0, -1, &frame, 0},
      {"past the viewport's right", true, 1, 0, &frame, 0},
      {"past the viewport's bottom", true, 0, 1, &frame, 0},
      {"left of the viewport", true, -1, 0, &frame, 0},
      {"array one element short", false, 0, 0, &shortArray, 0},
      {"index past the picture", false, 0, 0, &frame, 1},
      {"index past the array", false, 0, 0, &frame, frame.Size()},
      {"negative index", false, 0, 0, &frame, -1},
      {"no room for the header", false, 0, 0, &headerOnly, 0},
      {"zero width", false, 0, 0, &zeroWidth, 0},
  };
  for (const Case& c : cases) {
    Screen screen;
    // Scatters colour over the screen so that a partly drawn picture would change something,
    // whichever action is used.
    for (int x = 0; x < kScreenWidth; x += 3)
      screen.SetPixel(x, x % kScreenHeight, 9);
    if (c.viewport) screen.SetViewport(303, 159, 350, 190);
    const std::vector<uint8_t> before = screen.Pixels();
    const uint64_t revision = screen.Revision();
    for (PutAction action : {PutAction::Pset, PutAction::Preset, PutAction::Xor}) {
      EXPECT_FALSE(screen.PutImage(c.x, c.y, *c.array, c.index, action)) << c.what;
    }
    EXPECT_EQ(screen.Pixels(), before) << c.what;
    EXPECT_EQ(screen.Revision(), revision) << c.what;
  }
  Screen screen;
  // The furthest spot that fits: 592 + 47 = 639 and 318 + 31 = 349. One more in either direction
  // is a failing case above.
  EXPECT_TRUE(screen.PutImage(592, 318, frame, 0, PutAction::Pset));
  screen.SetViewport(303, 159, 350, 190);
  EXPECT_TRUE(screen.PutImage(0, 0, frame, 0, PutAction::Pset));
}

TEST(ScreenImage, GetImageFailsAndCapturesNothingOutsideOrIntoAShortArray) {
  struct Case {
    const char* what;
    bool viewport;
    int x1, y1, x2, y2;
    // Where the position is at fault, 1000 elements are ample, so the refusal can't be put down to
    // lack of room.
    int size;
    int index;
  };
  const Case cases[] = {
      {"past the right edge", false, 600, 0, 640, 10, 1000, 0},
      {"past the bottom edge", false, 0, 340, 10, 350, 1000, 0},
      {"left of the screen", false, -1, 0, 10, 10, 1000, 0},
      {"outside the viewport", true, 0, 0, 48, 31, 1000, 0},
      {"above the viewport", true, 0, -1, 47, 31, 1000, 0},
      {"array one element short", false, 0, 0, 47, 31, ImageArraySize(48, 32) - 1, 0},
      {"index leaves too little room", false, 0, 0, 47, 31, ImageArraySize(48, 32), 1},
      {"negative index", false, 0, 0, 7, 7, 1000, -1},
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.SetPixel(0, 0, 5);
    if (c.viewport) screen.SetViewport(303, 159, 350, 190);
    IntArray array(c.size);
    // Stands where the width would be written, so a header stored before the checks were finished
    // would overwrite it.
    array[0] = 77;
    EXPECT_FALSE(screen.GetImage(c.x1, c.y1, c.x2, c.y2, array, c.index)) << c.what;
    EXPECT_EQ(array[0], 77) << c.what;
    EXPECT_EQ(std::count(array.Elements().begin(), array.Elements().end(), 0), c.size - 1)
        << c.what;
  }
}

}  // namespace
}  // namespace sw
