/*
 * Writes small files into a ConvertFolder and checks what IdentifyFile, LoadFrames and LoadPalette
 * make of them. IdentifyFile tells a file's kind, size and partner; LoadFrames goes on to the
 * pixels and the palette that belongs to them; LoadPalette takes only colours. Success is compared
 * with the frames and palettes that went in, and refusal with the exact reason given to the user.
 * Every test has a folder of its own, which matters because a set and its frames file are matched
 * through the files lying beside each other.
 */
#include <gtest/gtest.h>

#include "convert/ConvertInputs.h"
#include "formats/PatternFile.h"
#include "tests/convert/ConvertRig.h"

namespace sw {
namespace {

using test::Bytes;
using test::ConvertFolder;

// Differs from kDefaultPalette, so a test can tell that the colours came out of the file and were
// not filled in by default.
const Palette kWalkPalette{0, 54, 52, 36, 5, 25, 43, 16, 2, 18, 32, 20, 38, 56, 7, 63};

// Three frames made with different pattern numbers, each 66 elements or 132 bytes, so the frames
// file carries 396 data bytes.
std::vector<FramePixels> Walk() {
  return {test::PatternFrame(16, 16, 0), test::PatternFrame(16, 16, 1),
          test::PatternFrame(16, 16, 2)};
}

// The 772 data bytes are 386 elements of 2 bytes; the file is 7 bytes longer because of its
// header, which gives 779.
TEST(ConvertInputs, AFrameFileIsOneFrameOfItsOwnSizeWithNoPaletteOfItsOwn) {
  ConvertFolder folder;
  folder.Write("HERO.SPR", test::FrameFile(test::PatternFrame(48, 32, 0)));
  const auto facts = IdentifyFile(folder / "HERO.SPR");
  ASSERT_TRUE(facts);
  EXPECT_EQ(facts->kind, FileKind::FrameFile);
  EXPECT_EQ(facts->size, (FrameImageSize{48, 32}));
  EXPECT_EQ(facts->count, 1);
  EXPECT_EQ(facts->arraySize, 386);
  EXPECT_EQ(facts->dataBytes, 772);
  EXPECT_EQ(facts->fileBytes, 779);
  EXPECT_FALSE(facts->palette);
}

// The partner is expected under the name it has in the folder, walk.set, and not under one built
// from WALK.FRM. The search works both ways: each file names the other as its partner.
TEST(ConvertInputs, AFramesFileIsDescribedByTheSetOfItsNameInAnyCase) {
  ConvertFolder folder;
  folder.Write("WALK.FRM", test::FramesFile(Walk()));
  folder.Write("walk.set", EncodeSetFile(test::SetOf(Walk(), kWalkPalette)));
  const auto facts = IdentifyFile(folder / "WALK.FRM");
  ASSERT_TRUE(facts);
  EXPECT_EQ(facts->kind, FileKind::FramesFile);
  EXPECT_EQ(facts->count, 3);
  EXPECT_EQ(facts->arraySize, 66);
  EXPECT_EQ(facts->palette, kWalkPalette);
  EXPECT_EQ(facts->partner, folder / "walk.set");

  const auto set = IdentifyFile(folder / "walk.set");
  ASSERT_TRUE(set);
  EXPECT_EQ(set->kind, FileKind::SetDescription);
  EXPECT_EQ(set->partner, folder / "WALK.FRM");
  EXPECT_EQ(set->count, 3);
}

// With no description the first frame's 16 x 16 has to give the spacing: 132 bytes a frame, and
// 396 / 132 = 3 frames.
TEST(ConvertInputs, FramesWithNoSetBesideThemAreSpacedByTheirFirstFramesSize) {
  ConvertFolder folder;
  folder.Write("TILES", test::FramesFile(Walk()));
  const auto facts = IdentifyFile(folder / "TILES");
  ASSERT_TRUE(facts);
  EXPECT_EQ(facts->kind, FileKind::FramesFile);
  EXPECT_EQ(facts->count, 3);
  EXPECT_FALSE(facts->partner);
  EXPECT_FALSE(facts->palette);
}

TEST(ConvertInputs, PaletteAndPatternFilesAreToldByTheirLength) {
  ConvertFolder folder;
  folder.Write("GREEN.PAL", EncodePaletteFile(kWalkPalette));
  PatternFile patterns;
  patterns.palette = kDefaultPalette;
  folder.Write("MINE.PAT", EncodePatternFile(patterns));
  const auto palette = IdentifyFile(folder / "GREEN.PAL");
  ASSERT_TRUE(palette);
  EXPECT_EQ(palette->kind, FileKind::PaletteFile);
  EXPECT_EQ(palette->palette, kWalkPalette);
  const auto pattern = IdentifyFile(folder / "MINE.PAT");
  ASSERT_TRUE(pattern);
  EXPECT_EQ(pattern->kind, FileKind::PatternFile);
  EXPECT_EQ(pattern->palette, kDefaultPalette);
}

TEST(ConvertInputs, AFrameFileWithBytesAfterItsPictureIsTheFrameAsTheEditorLoadsIt) {
  // An 8 x 8 frame needs 18 elements, so this array has one to spare and the file carries 38 data
  // bytes where the picture ends after 36. The extra element must not turn the file into something
  // else or change the pixels.
  IntArray padded(ImageArraySize(8, 8) + 1);
  EncodeFrameImage(test::PatternFrame(8, 8, 2), padded, 0);
  ConvertFolder folder;
  folder.Write("PADDED.SPR", EncodeMemoryImage(padded));
  const auto source = LoadFrames(folder / "PADDED.SPR");
  ASSERT_TRUE(source);
  EXPECT_EQ(source->facts.kind, FileKind::FrameFile);
  EXPECT_EQ(source->facts.dataBytes, 38);
  ASSERT_EQ(source->frames.size(), 1u);
  EXPECT_EQ(source->frames[0], test::PatternFrame(8, 8, 2));
}

TEST(ConvertInputs, WhenTwoLayoutsFitTheExtensionDecides) {
  // 20 words that are both a frame of 8 x 9 and a description of 8 frames of 9 x 1.
  IntArray words(20);
  // Read as a frame, 8 x 9 takes 4 planes x 9 rows plus 4 bytes, 40 bytes or exactly 20 words.
  // Read as a description, the same four words are count, width, height and elements a frame, with
  // 16 colours after them. Both files get the same bytes, so only the name can decide.
  words[0] = 8;
  words[1] = 9;
  words[2] = 1;
  words[3] = 18;
  const Bytes bytes = EncodeMemoryImage(words);
  ConvertFolder folder;
  folder.Write("AMBI.SPR", bytes);
  folder.Write("AMBI2.SET", bytes);
  const auto frame = IdentifyFile(folder / "AMBI.SPR");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->kind, FileKind::FrameFile);
  EXPECT_EQ(frame->size, (FrameImageSize{8, 9}));
  const auto set = IdentifyFile(folder / "AMBI2.SET");
  ASSERT_TRUE(set);
  EXPECT_EQ(set->kind, FileKind::SetDescription);
  EXPECT_EQ(set->count, 8);
}

TEST(ConvertInputs, AnythingElseIsRefusedWithTheReason) {
  ConvertFolder folder;
  // Left as created, so its size words are zero and the file is refused for a first frame of 0 x
  // 0.
  IntArray noSize(ImageArraySize(8, 8));
  // 400 elements are 800 bytes, one 48 x 32 frame of 772 and 28 left over. That is refused, unlike
  // the 2 spare bytes in the padded frame above.
  IntArray odd(400);
  odd[0] = 48;
  odd[1] = 32;
  SetDescription wide = test::SetOf(Walk(), kDefaultPalette);
  wide.width = 64;
  Bytes truncated = test::FramesFile(Walk());
  // The header still promises 396 data bytes; of the 300 bytes kept, 7 are the header, which
  // leaves 293.
  truncated.resize(300);
  const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0};
  // One refused file: the name it is written under, its content, and the whole reason expected.
  // The cases share a folder, so their names differ before the dot and none can pass for another's
  // set.
  struct Case {
    std::string name;
    Bytes bytes;
    std::string what;
  };
  const Case cases[] = {
      {"EMPTY", {}, "is empty, not a memory-image file"},
      {"NOTES.TXT", {'h', 'i'}, "is not a memory-image file: it begins with byte 0x68, not 0xFD"},
      {"SHOT.PNG", png, "is a PNG picture, not a memory-image file (import reads it)"},
      {"SHORT", {0xFD, 0, 0}, "is not a memory-image file: it ends inside the 7-byte header"},
      {"CUT.FRM", truncated,
       "is truncated: its header promises 396 data bytes, the file holds 293"},
      {"BLANK.SPR", EncodeMemoryImage(noSize),
       "is none of the editor's files: its first frame would be 0 x 0, not 1-48 x 1-32"},
      {"ODD.SPR", EncodeMemoryImage(odd),
       "is none of the editor's files: its 800 data bytes are no whole number of 48 x 32 frames "
       "(772 bytes each)"},
      {"WIDE.SET", EncodeSetFile(wide),
       "is no .SET file the converter can use: it describes frames of 64 x 16, not 1-48 x 1-32"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write(c.name, c.bytes);
    const auto facts = IdentifyFile(folder / c.name);
    ASSERT_FALSE(facts);
    EXPECT_EQ(facts.Why().file, (folder / c.name).string());
    EXPECT_EQ(facts.Why().what, c.what);
  }
  const auto missing = IdentifyFile(folder / "NONE");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.Why().what, "does not exist");
  const auto itself = IdentifyFile(folder.Path());
  ASSERT_FALSE(itself);
  EXPECT_EQ(itself.Why().what, "is a folder, not a file");
}

TEST(ConvertInputs, AFramesFileTheSetOfItsNameDoesNotFitIsRefused) {
  ConvertFolder folder;
  // Two frames are 264 bytes, a whole number of frames, so the file would be accepted on its own.
  // It is the set beside it, asking for 3 x 132 = 396 bytes, that makes it a misfit.
  std::vector<FramePixels> two = Walk();
  two.pop_back();
  folder.Write("WALK.FRM", test::FramesFile(two));
  folder.Write("WALK.SET", EncodeSetFile(test::SetOf(Walk(), kDefaultPalette)));
  const auto facts = IdentifyFile(folder / "WALK.FRM");
  ASSERT_FALSE(facts);
  EXPECT_EQ(facts.Why().what,
            "holds 264 data bytes, but WALK.SET describes 3 frames of 66 elements, 396 bytes");
}

// Either name leads to the same result, and facts.file is the frames file even when the .SET was
// the one named.
TEST(ConvertInputs, TheFramesOfASetComeWithItsPaletteWhicheverFileIsNamed) {
  ConvertFolder folder;
  folder.Write("WALK.FRM", test::FramesFile(Walk()));
  folder.Write("WALK.SET", EncodeSetFile(test::SetOf(Walk(), kWalkPalette)));
  for (const char* name : {"WALK.FRM", "WALK.SET"}) {
    SCOPED_TRACE(name);
    const auto source = LoadFrames(folder / name);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->frames, Walk());
    EXPECT_EQ(source->cell, (FrameImageSize{16, 16}));
    EXPECT_EQ(source->palette, kWalkPalette);
    EXPECT_TRUE(source->paletteFromFile);
    EXPECT_EQ(source->facts.file, folder / "WALK.FRM");
  }
}

TEST(ConvertInputs, ASetWhoseFramesFileCannotBeToldIsRefused) {
  ConvertFolder folder;
  folder.Write("WALK.FRM", test::FramesFile(Walk()));
  // The same frames under a second name with the same stem: both files fit the description, so the
  // choice is left to the user and neither is picked.
  folder.Write("WALK", test::FramesFile(Walk()));
  folder.Write("WALK.SET", EncodeSetFile(test::SetOf(Walk(), kWalkPalette)));
  const auto source = LoadFrames(folder / "WALK.SET");
  ASSERT_FALSE(source);
  EXPECT_EQ(source.Why().what,
            "describes 3 frames of 16 x 16, but no one frames file beside it fits it; name the "
            "frames file instead");
}

TEST(ConvertInputs, AFrameLargerThanItsSetDescribesIsRefused) {
  ConvertFolder folder;
  std::vector<FramePixels> frames = Walk();
  // The second frame's size words claim 17 x 16, which its 66 elements cannot hold in full;
  // the set's spacing of 90 elements leaves room for it, so only its size is at fault.
  SetDescription set = test::SetOf(frames, kDefaultPalette);
  set.arraySize = 90;
  IntArray words(3 * 90);
  for (int k = 0; k < 3; ++k)
    EncodeFrameImage(frames[static_cast<std::size_t>(k)], words, k * 90);
  // Frame k starts at element k * 90, so element 90 is the width word of the second frame. The
  // message counts frames from 1 and calls it frame 2.
  words[90] = 17;
  folder.Write("BIG.FRM", EncodeMemoryImage(words));
  folder.Write("BIG.SET", EncodeSetFile(set));
  const auto source = LoadFrames(folder / "BIG.FRM");
  ASSERT_FALSE(source);
  EXPECT_EQ(source.Why().what, "frame 2 is 17 x 16, larger than the 16 x 16 its set describes");
}

// The last part asks the reverse question: a palette file given to LoadFrames is refused with a
// reason that names what it is.
TEST(ConvertInputs, APaletteComesFromAPaletteAPatternOrASetFileAndNotFromAFrame) {
  ConvertFolder folder;
  folder.Write("GREEN.PAL", EncodePaletteFile(kWalkPalette));
  folder.Write("WALK.SET", EncodeSetFile(test::SetOf(Walk(), kWalkPalette)));
  folder.Write("HERO.SPR", test::FrameFile(test::PatternFrame(8, 8, 0)));
  for (const char* name : {"GREEN.PAL", "WALK.SET"}) {
    const auto palette = LoadPalette(folder / name);
    ASSERT_TRUE(palette) << name;
    EXPECT_EQ(*palette, kWalkPalette);
  }
  const auto frame = LoadPalette(folder / "HERO.SPR");
  ASSERT_FALSE(frame);
  EXPECT_EQ(frame.Why().what, "holds no palette (a .PAL, .PAT or .SET file does)");
  const auto frames = LoadFrames(folder / "GREEN.PAL");
  ASSERT_FALSE(frames);
  EXPECT_EQ(frames.Why().what, "is a .PAL palette, which holds no frames");
}

}  // namespace
}  // namespace sw
