/*
 * Tests the memory-image file format, a 7-byte header of signature, segment, offset and length
 * followed by that many data bytes. Blocks of 16-bit elements or plain bytes are encoded and
 * compared with literal files; other literal files are read, decoded or placed into an array.
 * Failures come back as a result that holds either a value or a MemoryImageRefusal, so the tests
 * settle which it is before asking for it. The last test shows what happens otherwise: the program
 * stops.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "formats/MemoryImage.h"

namespace sw {
namespace {

using Bytes = std::vector<uint8_t>;

// Values above 0x7FFF must be cast by the caller, since a braced list refuses a narrowing
// conversion.
IntArray Elements(std::vector<int16_t> values) {
  IntArray array(static_cast<int>(values.size()));
  for (int i = 0; i < array.Size(); ++i)
    array[i] = values[static_cast<std::size_t>(i)];
  return array;
}

TEST(MemoryImage, TheHeaderIsTheSignatureThenSegmentOffsetAndLengthLowByteFirst) {
  // 772 is 0x0304, so its bytes come out as 04 03.
  const auto header = EncodeMemoryImageHeader({253, 0x1234, 0x5678, 772});
  EXPECT_EQ(Bytes(header.begin(), header.end()), (Bytes{0xFD, 0x34, 0x12, 0x78, 0x56, 0x04, 0x03}));
}

TEST(MemoryImage, AFileIsTheHeaderWithSegmentAndOffsetZeroThenExactlyTheDataAsked) {
  const IntArray block = Elements({0x0130, 0x0220, static_cast<int16_t>(0xABCD)});
  // Starts at element 1 and takes 3 bytes: both of 0x0220, then the low half of 0xABCD.
  const auto odd = EncodeMemoryImage(block, 1, 3);
  ASSERT_TRUE(odd);
  EXPECT_EQ(*odd, (Bytes{0xFD, 0, 0, 0, 0, 0x03, 0x00, 0x20, 0x02, 0xCD}));
  EXPECT_EQ(EncodeMemoryImage(block),
            (Bytes{0xFD, 0, 0, 0, 0, 0x06, 0x00, 0x30, 0x01, 0x20, 0x02, 0xCD, 0xAB}));
  // A first element equal to the block's size is allowed when the length is 0; one further is
  // refused.
  const auto empty = EncodeMemoryImage(block, 3, 0);
  ASSERT_TRUE(empty);
  EXPECT_EQ(*empty, (Bytes{0xFD, 0, 0, 0, 0, 0, 0}));
  const auto fromBytes = EncodeMemoryImage(Bytes{'A', 'B', 'C'});
  ASSERT_TRUE(fromBytes);
  EXPECT_EQ(*fromBytes, (Bytes{0xFD, 0, 0, 0, 0, 3, 0, 'A', 'B', 'C'}));
}

TEST(MemoryImage, ABlockThatCannotBeSavedIsRefusedWithItsReason) {
  struct Case {
    const char* what;
    int elements;
    int first;
    int length;
    MemoryImageRefusal why;
  };
  // 40000 elements hold 80000 bytes, so the 65536 case fails on the 16-bit length field and not on
  // the block's end.
  const Case cases[] = {
      {"negative length", 2, 0, -1, MemoryImageRefusal::LengthOutOfRange},
      {"longer than a length field", 40000, 0, 65536, MemoryImageRefusal::LengthOutOfRange},
      {"one byte more than the block", 2, 0, 5, MemoryImageRefusal::OutsideBlock},
      {"first past the end", 2, 3, 0, MemoryImageRefusal::OutsideBlock},
      {"negative first", 2, -1, 2, MemoryImageRefusal::OutsideBlock},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto file = EncodeMemoryImage(IntArray(c.elements), c.first, c.length);
    ASSERT_FALSE(file);
    EXPECT_EQ(file.Why(), c.why);
  }
  const auto tooLong = EncodeMemoryImage(Bytes(65536));
  ASSERT_FALSE(tooLong);
  EXPECT_EQ(tooLong.Why(), MemoryImageRefusal::LengthOutOfRange);
  // 65535 is the largest length the two bytes can hold.
  EXPECT_TRUE(EncodeMemoryImage(Bytes(65535)));
}

// Reading takes the fields of any 7 bytes, whatever the signature, while decoding also refuses a
// foreign one. Neither looks for the data: a length of 65535 with nothing after the header passes
// both.
TEST(MemoryImage, TheHeaderIsReadAsItStandsOrRefusedWithItsReason) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::optional<MemoryImageHeader> read;  // nothing: too short
    std::optional<MemoryImageRefusal> decodeRefusal;
  };
  const Case cases[] = {
      {"a header",
       {0xFD, 0x12, 0x34, 0x56, 0x78, 0x04, 0x03, 0x30},
       {{253, 0x3412, 0x7856, 772}},
       std::nullopt},
      {"length FFFF", {0xFD, 0, 0, 0, 0, 0xFF, 0xFF}, {{253, 0, 0, 65535}}, std::nullopt},
      {"another signature",
       {'H', 'E', 'L', 'L', 'O', 0, 0},
       {{'H', 0x4C45, 0x4F4C, 0}},
       MemoryImageRefusal::NotMemoryImage},
      {"six bytes", {0xFD, 0, 0, 0, 0, 0x43}, std::nullopt, MemoryImageRefusal::TooShort},
      {"no bytes", {}, std::nullopt, MemoryImageRefusal::TooShort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto read = ReadMemoryImageHeader(c.bytes);
    ASSERT_EQ(read.Ok(), c.read.has_value());
    if (c.read) {
      EXPECT_EQ(*read, *c.read);
    } else {
      EXPECT_EQ(read.Why(), MemoryImageRefusal::TooShort);
    }
    const auto decoded = DecodeMemoryImageHeader(c.bytes);
    ASSERT_EQ(decoded.Ok(), !c.decodeRefusal.has_value());
    if (c.decodeRefusal) {
      EXPECT_EQ(decoded.Why(), *c.decodeRefusal);
    } else {
      EXPECT_EQ(*decoded, *read);
    }
  }
}

TEST(MemoryImage, TheSignatureAloneNeedsOneByte) {
  const auto signature = MemoryImageSignature(Bytes{0xFD});
  ASSERT_TRUE(signature);
  EXPECT_EQ(*signature, 253);
  // The first byte is reported even when it is another signature; the refusal is for an empty
  // file.
  const auto other = MemoryImageSignature(Bytes{'X', 0xFD});
  ASSERT_TRUE(other);
  EXPECT_EQ(*other, 'X');
  const auto none = MemoryImageSignature(Bytes{});
  ASSERT_FALSE(none);
  EXPECT_EQ(none.Why(), MemoryImageRefusal::TooShort);
}

TEST(MemoryImage, PlacingPutsExactlyTheLengthFromTheElementAskedAndIgnoresWhatFollows) {
  IntArray destination = Elements({0x7777, 0x7777, 0x7777, 0x7777});
  const Bytes odd = {0xFD, 0x12, 0x34, 0x56, 0x78, 3, 0, 0x11, 0x22, 0x33, 0x99};
  const auto placed = PlaceMemoryImage(odd, destination, 1);
  ASSERT_TRUE(placed);
  EXPECT_EQ(*placed, 3);
  // The third byte, 0x33, lands in the low half of element 2 and leaves its high half 0x77; 0x99
  // lies past the length.
  EXPECT_EQ(destination.Elements(), (std::vector<int16_t>{0x7777, 0x2211, 0x7733, 0x7777}));
  // Elements 2 and 3 are exactly 4 bytes of room, so an image may fill the array to its end.
  ASSERT_TRUE(PlaceMemoryImage(Bytes{0xFD, 0, 0, 0, 0, 4, 0, 1, 2, 3, 4}, destination, 2));
  EXPECT_EQ(destination.Elements(), (std::vector<int16_t>{0x7777, 0x2211, 0x0201, 0x0403}));
}

TEST(MemoryImage, AFileThatCannotBePlacedIsRefusedWithItsReasonAndPlacesNothing) {
  struct Case {
    const char* what;
    Bytes file;
    int first;
    MemoryImageRefusal why;
  };
  // From element 1 of 4 there is room for 6 bytes, so a length of 7 is one too many.
  const Case cases[] = {
      {"data short of the length",
       {0xFD, 0, 0, 0, 0, 4, 0, 1, 2, 3},
       0,
       MemoryImageRefusal::LengthPastEnd},
      {"header only", {0xFD, 0, 0, 0, 0, 4}, 0, MemoryImageRefusal::TooShort},
      {"no bytes", {}, 0, MemoryImageRefusal::TooShort},
      {"another signature", {0xFE, 0, 0, 0, 0, 2, 0, 1, 2}, 0, MemoryImageRefusal::NotMemoryImage},
      {"one byte more than the room",
       {0xFD, 0, 0, 0, 0, 7, 0, 1, 2, 3, 4, 5, 6, 7},
       1,
       MemoryImageRefusal::DoesNotFit},
      {"first past the end", {0xFD, 0, 0, 0, 0, 2, 0, 1, 2}, 5, MemoryImageRefusal::DoesNotFit},
      {"negative first", {0xFD, 0, 0, 0, 0, 2, 0, 1, 2}, -1, MemoryImageRefusal::DoesNotFit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IntArray destination = Elements({0x5555, 0x5555, 0x5555, 0x5555});
    const auto placed = PlaceMemoryImage(c.file, destination, c.first);
    ASSERT_FALSE(placed);
    EXPECT_EQ(placed.Why(), c.why);
    // A refusal must come before the first byte is copied: even where part of the data would fit,
    // the array stays unchanged.
    EXPECT_EQ(destination.Elements(), (std::vector<int16_t>{0x5555, 0x5555, 0x5555, 0x5555}));
  }
}

TEST(MemoryImage, AFileOfAFixedLengthGivesItsWordsOrTheReasonItIsRefused) {
  // Length 4 gives two words, 0x0030 and 0x0020, which are 48 and 32.
  const auto words = DecodeMemoryImageWords(Bytes{0xFD, 0, 0, 0, 0, 4, 0, 0x30, 0, 0x20, 0}, 4);
  ASSERT_TRUE(words);
  EXPECT_EQ(words->Elements(), (std::vector<int16_t>{48, 32}));
  struct Case {
    const char* what;
    Bytes file;
    MemoryImageRefusal why;
  };
  // The first case has all 6 bytes it promises and is refused for not being the 4 asked for; the
  // second promises 4 and has 2.
  const Case cases[] = {
      {"a length of 6",
       {0xFD, 0, 0, 0, 0, 6, 0, 1, 2, 3, 4, 5, 6},
       MemoryImageRefusal::WrongLength},
      {"the length but not the data",
       {0xFD, 0, 0, 0, 0, 4, 0, 1, 2},
       MemoryImageRefusal::LengthPastEnd},
      {"a text file", {'4', ' ', 'W', 'O', 'R', 'D', 'S', '!'}, MemoryImageRefusal::NotMemoryImage},
      {"no header", {0xFD, 4}, MemoryImageRefusal::TooShort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto refused = DecodeMemoryImageWords(c.file, 4);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Why(), c.why);
  }
}

TEST(ResultDeath, AskingARefusalForItsValueOrASuccessForItsReasonStopsTheProgram) {
  // An empty file gives a refusal and a one-byte file a value, so there is one result of each kind
  // to misuse.
  IntArray destination(1);
  const auto refused = PlaceMemoryImage(Bytes{}, destination, 0);
  EXPECT_DEATH((void)*refused, "the value of a refused result");
  const auto signature = MemoryImageSignature(Bytes{0xFD});
  EXPECT_DEATH((void)signature.Why(), "the reason of a result that holds a value");
}

}  // namespace
}  // namespace sw
