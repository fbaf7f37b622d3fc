#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "core/ByteRuns.h"

namespace sw {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Repeated(std::size_t count, uint8_t value) {
  return Bytes(count, value);
}

// The packed pieces, byte for byte: a control below 128 and that many + 1 bytes as they are, a
// control of 128 to 254 and one byte for control - 125 copies, or 255, a count and one byte.
TEST(PackByteRuns, PiecesAsTheyAreLaidOut) {
  struct Case {
    const char* what;
    Bytes bytes;
    Bytes packed;
  };
  const std::vector<Case> cases = {
      {"nothing", {}, {}},
      {"one byte", {7}, {0x00, 7}},
      {"two alike stay as they are", {7, 7}, {0x01, 7, 7}},
      {"three alike are a repeat", {7, 7, 7}, {0x80, 7}},
      {"bytes, a repeat, a byte", {1, 2, 2, 2, 2, 3}, {0x00, 1, 0x81, 2, 0x00, 3}},
      {"the longest short repeat", Repeated(129, 0), {0xFE, 0}},
      {"a long repeat", Repeated(130, 0), {0xFF, 130, 0, 0}},
      {"an empty page", Repeated(47040, 0), {0xFF, 0xC0, 0xB7, 0}},
      {"the longest repeat and one more", Repeated(65536, 9), {0xFF, 0xFF, 0xFF, 9, 0x00, 9}},
      {"the longest and a short one", Repeated(65538, 9), {0xFF, 0xFF, 0xFF, 9, 0x80, 9}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PackByteRuns(c.bytes), c.packed) << c.what;
    EXPECT_EQ(UnpackByteRuns(c.packed, c.bytes.size()), c.bytes) << c.what;
  }
}

TEST(PackByteRuns, LongLiteralsAreCutAt128) {
  Bytes bytes(300);
  for (std::size_t k = 0; k < bytes.size(); ++k)
    bytes[k] = static_cast<uint8_t>(k % 2);
  const Bytes packed = PackByteRuns(bytes);
  ASSERT_EQ(packed.size(), 300u + 3u);
  EXPECT_EQ(packed[0], 127);
  EXPECT_EQ(packed[129], 127);
  EXPECT_EQ(packed[258], 300 - 256 - 1);
  EXPECT_EQ(UnpackByteRuns(packed, bytes.size()), bytes);
}

// Pictures of every kind come back byte for byte: noise, long stretches of one byte, and both
// mixed at random lengths.
TEST(PackByteRuns, AnythingComesBackAsItWas) {
  std::mt19937 random(26);
  for (int round = 0; round < 200; ++round) {
    Bytes bytes;
    while (bytes.size() < 5000) {
      const std::size_t length = random() % (round % 4 == 0 ? 3000 : 300) + 1;
      if (random() % 2 == 0) {
        bytes.insert(bytes.end(), length, static_cast<uint8_t>(random()));
      } else {
        for (std::size_t k = 0; k < length; ++k)
          bytes.push_back(static_cast<uint8_t>(random()));
      }
    }
    const Bytes packed = PackByteRuns(bytes);
    EXPECT_LE(packed.size(), bytes.size() + bytes.size() / 128 + 1);
    ASSERT_EQ(UnpackByteRuns(packed, bytes.size()), bytes) << "round " << round;
  }
}

// Scattered bytes among zeros take the map; long stretches take the runs; both come back.
TEST(PackBytes, TakesTheSmallerFormAndGivesTheBytesBack) {
  Bytes sparse(4000, 0);
  for (std::size_t k = 0; k < sparse.size(); k += 7)
    sparse[k] = static_cast<uint8_t>(k);
  const Bytes packedSparse = PackBytes(sparse);
  ASSERT_FALSE(packedSparse.empty());
  EXPECT_EQ(packedSparse[0], 1);
  EXPECT_LT(packedSparse.size(), PackByteRuns(sparse).size());
  EXPECT_EQ(UnpackBytes(packedSparse, sparse.size()), sparse);

  const Bytes flat = Repeated(4000, 3);
  const Bytes packedFlat = PackBytes(flat);
  EXPECT_EQ(packedFlat, (Bytes{0, 0xFF, 0xA0, 0x0F, 3}));
  EXPECT_EQ(UnpackBytes(packedFlat, flat.size()), flat);
  EXPECT_EQ(UnpackBytes(PackBytes({}), 0), Bytes{});
}

TEST(PackBytes, AMapLaidOutByteForByte) {
  // Bytes 1 and 9 of ten: the map 0x02 0x02 as two literal bytes, then the two bytes.
  Bytes bytes(10, 0);
  bytes[1] = 0xAA;
  bytes[9] = 0xBB;
  EXPECT_EQ(UnpackBytes({1, 3, 0, 0, 0, 0x01, 0x02, 0x02, 0xAA, 0xBB}, 10), bytes);
}

TEST(UnpackByteRunsDeathTest, AStreamThatGivesAnotherCountStops) {
  EXPECT_DEATH(UnpackByteRuns({0x80, 7}, 4), "another number of bytes");
  EXPECT_DEATH(UnpackByteRuns({0x05, 1, 2}, 6), "runs past the end");
  EXPECT_DEATH(UnpackByteRuns({0x80}, 3), "has no byte");
  EXPECT_DEATH(UnpackByteRuns({0xFF, 200, 0}, 200), "no count or no byte");
  EXPECT_DEATH(UnpackBytes({1, 3, 0, 0, 0, 0x01, 0x02, 0x02, 0xAA}, 10), "names more bytes");
  EXPECT_DEATH(UnpackBytes({1, 3, 0, 0, 0, 0x01, 0x02, 0x02, 0xAA, 0xBB, 0xCC}, 10), "left over");
  EXPECT_DEATH(UnpackBytes({2}, 0), "unknown form");
}

}  // namespace
}  // namespace sw
