/*
 * Checks IntArray's byte view of its 16-bit elements, the element count a planar picture needs,
 * and the stop on a bad index.
 */
#include <gtest/gtest.h>

#include "formats/FrameImage.h"
#include "formats/IntArray.h"

namespace sw {
namespace {

TEST(IntArray, BytesAreLittleEndianPairsOfTheElements) {
  IntArray array(3);
  array[1] = 0x1234;
  EXPECT_EQ(array.Byte(1, 0), 0x34);
  EXPECT_EQ(array.Byte(1, 1), 0x12);
  array.SetByte(0, 5, 0xAB);
  EXPECT_EQ(static_cast<uint16_t>(array[2]), 0xAB00);
  EXPECT_EQ(array.BytesFrom(1), 4);
}

TEST(IntArray, ImageArraySizeCountsPlaneBytesPerRow) {
  // 6 bytes per run * 4 planes * 32 rows are 768 bytes, or 384 elements, plus 2 for the size
  // words.
  EXPECT_EQ(ImageArraySize(48, 32), 386);
  EXPECT_EQ(ImageArraySize(16, 16), 66);
  EXPECT_EQ(ImageArraySize(8, 8), 18);
  EXPECT_EQ(ImageArraySize(1, 1), 4);
  EXPECT_EQ(ImageArraySize(9, 1), 6);
  EXPECT_EQ(ImageArraySize(635, 147), 23522);
}

TEST(IntArrayDeath, AnIndexOutsideTheArrayStopsTheProgram) {
  IntArray array(2);
  EXPECT_DEATH(array[2] = 1, "outside");
}

}  // namespace
}  // namespace sw
