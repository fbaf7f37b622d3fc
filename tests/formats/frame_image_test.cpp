/*
 * Exercises the planar picture format: two size words, then for each row four runs of bits, one
 * per plane. Pictures are written as hex maps, turned into pixels, encoded into an IntArray and
 * compared byte by byte, or decoded and turned back into a map. Malformed arrays must give a
 * refusal with its reason, while misuse of the pixel and array types by the calling code must end
 * the program, which the death tests check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "formats/FrameImage.h"

namespace sw {
namespace {

using Bytes = std::vector<uint8_t>;

// A picture from a hex map: one digit per pixel, rows separated by newlines.
FramePixels Pixels(const std::string& map) {
  std::vector<uint8_t> attributes;
  // Height starts at 1 because newlines separate rows and do not end them; a trailing newline
  // would count one row more than there are pixels for.
  int width = 0, height = 1, column = 0;
  for (char c : map) {
    if (c == '\n') {
      ++height;
      column = 0;
      continue;
    }
    attributes.push_back(static_cast<uint8_t>(std::stoi(std::string(1, c), nullptr, 16)));
    width = std::max(width, ++column);
  }
  // Rows must have equal length: the list has no row breaks, and FramePixels stops the program
  // when its length does not match the size.
  return FramePixels(width, height, attributes);
}

std::string Map(const FramePixels& pixels) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string map;
  for (int y = 0; y < pixels.Height(); ++y) {
    if (y > 0) map += '\n';
    for (int x = 0; x < pixels.Width(); ++x)
      map += kDigits[pixels.At(x, y)];
  }
  return map;
}

Bytes BytesOf(const IntArray& array) {
  Bytes bytes;
  for (int i = 0; i < array.BytesFrom(0); ++i)
    bytes.push_back(array.Byte(0, i));
  return bytes;
}

IntArray ArrayOf(const Bytes& bytes) {
  IntArray array(static_cast<int>(bytes.size() + 1) / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i)
    array.SetByte(0, static_cast<int>(i), bytes[i]);
  return array;
}

// Attribute 5 is binary 0101, so planes 0 and 2 have bit 7 set and planes 1 and 3 stay empty.
TEST(FrameImage, OnePixelIsItsSizeWordsAndOneBytePerPlane) {
  EXPECT_EQ(BytesOf(EncodeFrameImage(Pixels("5"))), (Bytes{1, 0, 1, 0, 0x80, 0x00, 0x80, 0x00}));
}

TEST(FrameImage, EachRowIsFourPlaneRunsWithTheLeftmostPixelInBitSevenAndPaddingZero) {
  const FramePixels pixels = Pixels(
      "123456789\n"
      "F0000000F");
  const IntArray image = EncodeFrameImage(pixels);
  EXPECT_EQ(image.Size(), ImageArraySize(9, 2));
  // Plane k of a pixel is bit k of its attribute; a run of 9 pixels takes 2 bytes.
  EXPECT_EQ(BytesOf(image), (Bytes{9, 0, 2, 0,
                                   // row 0: planes 0, 1, 2, 3
                                   0xAA, 0x80, 0x66, 0x00, 0x1E, 0x00, 0x01, 0x80,
                                   // row 1
                                   0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}));
  // 4 size bytes, then 4 runs of row 0 and 2 runs of row 1 at 2 bytes each: 4 + 6 * 2 = 16.
  EXPECT_EQ(PlaneRunOffset(9, 1, 2), 16);
  EXPECT_EQ(FrameImageBytes(9, 2), 20);
}

TEST(FrameImage, DecodingGivesThePixelsBackAndIgnoresThePaddingBits) {
  const std::string map =
      "0123456789ABCDEF01\n"
      "FEDCBA9876543210FE\n"
      "00000000000000000F";
  IntArray image = EncodeFrameImage(Pixels(map));
  const auto decoded = DecodeFrameImage(image, 0);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(Map(*decoded), map);
  // The last byte of every run holds 2 pixels; its other 6 bits are set and must not show.
  for (int row = 0; row < 3; ++row) {
    for (int plane = 0; plane < 4; ++plane) {
      // 18 pixels take 3 bytes per run, so the last byte is at offset 2; its two pixels use bits 7
      // and 6, which leaves 0x3F as padding.
      const int last = PlaneRunOffset(18, row, plane) + 2;
      image.SetByte(0, last, static_cast<uint8_t>(image.Byte(0, last) | 0x3F));
    }
  }
  const auto padded = DecodeFrameImage(image, 0);
  ASSERT_TRUE(padded);
  EXPECT_EQ(Map(*padded), map);
}

TEST(FrameImage, APictureMayStartAtAnyElement) {
  // A 2 x 1 picture takes 4 elements, so the two start at 1 and 5, and element 0 must stay
  // untouched.
  IntArray frames(1 + 2 * ImageArraySize(2, 1));
  EncodeFrameImage(Pixels("12"), frames, 1);
  EncodeFrameImage(Pixels("F0"), frames, 1 + ImageArraySize(2, 1));
  EXPECT_EQ(frames[0], 0);
  const auto second = DecodeFrameImage(frames, 1 + ImageArraySize(2, 1));
  ASSERT_TRUE(second);
  EXPECT_EQ(Map(*second), "F0");
}

// Sizes are judged before the pixel data: 33 high is TooLarge though no data follows. The screen
// limit holds even when the caller allows 1000 x 1000.
TEST(FrameImage, TheSizeWordsAreCheckedAgainstTheLimitAndTheArray) {
  struct Case {
    const char* what;
    Bytes bytes;
    int first;
    FrameImageSize most;
    std::optional<FrameImageRefusal> why;  // nothing: accepted
  };
  const FrameImageSize frame = kMostFrameSize;
  const FrameImageSize screen = kMostImageSize;
  Bytes largest = {48, 0, 32, 0};
  largest.resize(static_cast<std::size_t>(FrameImageBytes(48, 32)));
  Bytes shortOfOneElement = largest;
  shortOfOneElement.resize(largest.size() - 2);
  const Case cases[] = {
      {"48 x 32 in full", largest, 0, frame, std::nullopt},
      {"one element short", shortOfOneElement, 0, frame, FrameImageRefusal::PixelsPastEnd},
      {"49 wide", {49, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, frame, FrameImageRefusal::TooLarge},
      {"33 high", {1, 0, 33, 0}, 0, frame, FrameImageRefusal::TooLarge},
      {"641 wide", {0x81, 0x02, 1, 0}, 0, screen, FrameImageRefusal::TooLarge},
      {"a limit beyond the screen",
       {0x81, 0x02, 1, 0},
       0,
       {1000, 1000},
       FrameImageRefusal::TooLarge},
      {"0 wide", {0, 0, 1, 0, 0, 0, 0, 0}, 0, screen, FrameImageRefusal::NoPixels},
      {"0 high", {1, 0, 0, 0}, 0, screen, FrameImageRefusal::NoPixels},
      {"width word only", {1, 0}, 0, screen, FrameImageRefusal::NoSizeWords},
      {"first on the last element", {1, 0, 1, 0}, 1, screen, FrameImageRefusal::NoSizeWords},
      {"negative first", {1, 0, 1, 0, 0, 0, 0, 0}, -1, screen, FrameImageRefusal::NoSizeWords},
      {"width FFFF is unsigned", {0xFF, 0xFF, 1, 0}, 0, screen, FrameImageRefusal::TooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const IntArray array = ArrayOf(c.bytes);
    const auto checked = CheckFrameImage(array, c.first, c.most);
    // Ends the test on a mismatch, since asking a result for the reason or value it does not hold
    // would stop the whole program.
    ASSERT_EQ(checked.Ok(), !c.why.has_value());
    if (c.why) {
      EXPECT_EQ(checked.Why(), *c.why);
      EXPECT_EQ(DecodeFrameImage(array, c.first, c.most).Why(), *c.why);
    } else {
      EXPECT_EQ(*checked, (FrameImageSize{48, 32}));
    }
  }
}

TEST(FramePixelsDeath, APixelOutsideThePictureOrAnAttributeAbove15StopsTheProgram) {
  // EXPECT_DEATH runs its statement in a child process, so the same picture serves for the next
  // check.
  FramePixels pixels(3, 2);
  EXPECT_DEATH(pixels.Set(3, 0, 1), "outside the picture at 3, 0");
  EXPECT_DEATH(pixels.At(0, -1), "outside the picture at 0, -1");
  EXPECT_DEATH(pixels.Set(0, 0, 16), "attribute outside 0..15");
  EXPECT_DEATH(FramePixels(641, 1), "no FrameImage has the size 641, 1");
  EXPECT_DEATH(FramePixels(2, 2, {1, 2, 3}), "do not match");
}

TEST(FrameImageDeath, EncodingIntoAnArrayTooShortNamesTheBadIndex) {
  // An 8 x 2 picture needs 2 + 8 / 2 = 6 elements; with 5, the write to the last one, index 5,
  // fails.
  IntArray array(ImageArraySize(8, 2) - 1);
  EXPECT_DEATH(EncodeFrameImage(FramePixels(8, 2), array, 0), "index 5 outside 0..4");
}

}  // namespace
}  // namespace sw
