/*
 * Checks that import can undo the enlargement that --scale and --aspect apply on export. Pictures
 * are exported enlarged, imported with the same options and compared byte for byte with the
 * source. The remaining tests give import missing or mismatched options, an oversized picture or
 * an edited one, and fix the message that explains the refusal. Those messages carry computed
 * sizes and positions, so a change to the scaling arithmetic shows up in their text.
 */
#include <gtest/gtest.h>

#include "formats/PaletteFile.h"
#include "png/Png.h"
#include "tests/convert/ConvertRig.h"

namespace sw {
namespace {

using test::Bytes;
using test::ConvertFolder;

const Palette kWalkPalette{0, 54, 52, 36, 5, 25, 43, 16, 2, 18, 32, 20, 38, 56, 7, 63};

// Appends the options after the command and names, because the converter refuses an option placed
// before its command. Export and import both go through here, so the two runs cannot drift apart
// in their enlargement.
std::vector<std::string> WithEnlargement(std::vector<std::string> args, int scale, bool aspect) {
  args.insert(args.end(), {"--scale", std::to_string(scale)});
  if (aspect) args.emplace_back("--aspect");
  return args;
}

TEST(EnlargedImport, EveryPngExportImportsBackToTheSameBytesWithTheSameOptions) {
  for (const FrameImageSize size :
       {FrameImageSize{1, 1}, FrameImageSize{7, 5}, FrameImageSize{48, 32}}) {
    const Bytes original = test::FrameFile(test::PatternFrame(size.width, size.height, 5));
    // Three sizes, sixteen scales and two aspects make 96 round trips. Each gets a fresh folder,
    // since an output that already exists would be refused without --force.
    for (int scale = 1; scale <= 16; ++scale) {
      for (const bool aspect : {false, true}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) +
                     " at scale " + std::to_string(scale) + (aspect ? " with aspect" : ""));
        ConvertFolder folder;
        folder.Write("HERO.SPR", original);
        const auto shown =
            folder.Convert(WithEnlargement({"png", "HERO.SPR", "hero.png"}, scale, aspect));
        ASSERT_EQ(shown.status, 0) << shown.err;
        const auto back =
            folder.Convert(WithEnlargement({"import", "hero.png", "BACK.SPR"}, scale, aspect));
        ASSERT_EQ(back.status, 0) << back.err;
        EXPECT_EQ(folder.Read("BACK.SPR"), original);
      }
    }
  }
}

TEST(EnlargedImport, AnEnlargedSheetImportsBackToTheSameSet) {
  for (const int scale : {2, 3, 7}) {
    for (const bool aspect : {false, true}) {
      SCOPED_TRACE(std::to_string(scale) + (aspect ? " with aspect" : ""));
      ConvertFolder folder;
      std::vector<FramePixels> frames;
      for (int k = 0; k < 5; ++k)
        frames.push_back(test::PatternFrame(11, 9, k));
      folder.Write("WALK.FRM", test::FramesFile(frames));
      folder.Write("WALK.SET", EncodeSetFile(test::SetOf(frames, kWalkPalette)));
      // Five frames in 2 columns take 3 rows and leave the sixth cell unused, so the import needs
      // --count 5 to stop before it.
      const auto sheet = folder.Convert(
          WithEnlargement({"sheet", "WALK.FRM", "walk.png", "--columns", "2"}, scale, aspect));
      ASSERT_EQ(sheet.status, 0) << sheet.err;
      const auto back = folder.Convert(WithEnlargement(
          {"import", "walk.png", "BACK.FRM", "--grid", "11x9", "--count", "5"}, scale, aspect));
      ASSERT_EQ(back.status, 0) << back.err;
      EXPECT_EQ(folder.Read("BACK.FRM"), folder.Read("WALK.FRM"));
      EXPECT_EQ(folder.Read("BACK.SET"), folder.Read("WALK.SET"));
    }
  }
}

TEST(EnlargedImport, WithoutTheOptionsTheRefusalSaysWhichExportGaveThePicture) {
  ConvertFolder folder;
  folder.Write("HERO.SPR", test::FrameFile(test::PatternFrame(48, 32, 2)));
  ASSERT_EQ(folder.Convert({"png", "HERO.SPR", "hero.png", "--scale", "4", "--aspect"}).status, 0);
  const auto run = folder.Convert({"import", "hero.png", "BACK.SPR"});
  EXPECT_EQ(run.status, 1);
  // 48 columns at scale 4 give 192, and 32 rows give 128, which the aspect stretches to 176.
  // Import works back from 192 x 176 to the options that would explain it and offers them, but
  // does not apply them by itself.
  EXPECT_EQ(run.err,
            "spritewerk-convert: hero.png: a picture of 192 x 176 is wider than a frame's 48 "
            "pixels; its size is what png --scale 4 --aspect gives a 48 x 32 frame: add --scale 4 "
            "--aspect\n");
  EXPECT_FALSE(folder.Has("BACK.SPR"));

  // A sheet named with its grid but not its enlargement. (A sheet enlarged without the aspect
  // always divides into cells of the frame size, and is taken as that many more frames.)
  folder.Write("TILES.FRM",
               test::FramesFile({test::PatternFrame(8, 8, 0), test::PatternFrame(8, 8, 1)}));
  folder.Write("TILES.SET",
               EncodeSetFile(test::SetOf({test::PatternFrame(8, 8, 0), test::PatternFrame(8, 8, 1)},
                                         kDefaultPalette)));
  ASSERT_EQ(folder.Convert({"sheet", "TILES.FRM", "tiles.png", "--scale", "2", "--aspect"}).status,
            0);
  const auto sheet = folder.Convert({"import", "tiles.png", "BACK.FRM", "--grid", "8x8"});
  EXPECT_EQ(sheet.status, 1);
  // Two 8 x 8 cells side by side at scale 2 are 32 wide, and their 16 rows become 22 with the
  // aspect. 32 divides by 8 but 22 leaves 6 over, and that is what gives the missing options away.
  EXPECT_EQ(sheet.err,
            "spritewerk-convert: tiles.png: is 32 x 22, which cells of 8 x 8 do not divide; its "
            "size is what sheet --scale 2 --aspect gives cells of 8 x 8: add --scale 2 --aspect\n");
}

TEST(EnlargedImport, APictureTooLargeOnceShrunkIsRefusedWithBothSizes) {
  ConvertFolder folder;
  // Shrinking by 2 gives 48 x 40: the width just fits a frame and the height does not. One plain
  // colour keeps every 2 x 2 block uniform, so size is the only ground for refusal.
  auto png = EncodePng(RgbImage{96, 80, std::vector<uint32_t>(96 * 80, 0xFFFFFF)});
  ASSERT_TRUE(png);
  folder.Write("white.png", *png);
  const auto run = folder.Convert({"import", "white.png", "WHITE.SPR", "--scale", "2"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "spritewerk-convert: white.png: taken back from 96 x 80 to 48 x 40, a picture of 48 x "
            "40 is taller than a frame's 32 rows\n");
}

TEST(EnlargedImport, APictureEditedOutOfItsBlocksIsRefusedNamingTheFirstBlock) {
  ConvertFolder folder;
  folder.Write("HERO.SPR", test::FrameFile(test::PatternFrame(6, 4, 0)));
  ASSERT_EQ(folder.Convert({"png", "HERO.SPR", "hero.png", "--scale", "3"}).status, 0);
  auto picture = DecodePng(folder.Read("hero.png"));
  ASSERT_TRUE(picture);
  // One pixel inside the block of frame pixel (2, 1), at picture pixel (7, 4), painted over with
  // the next attribute.
  IndexedImage edited{picture->width, picture->height, picture->indices, {}, std::nullopt};
  // The decoded palette has alpha in its top byte, while the image to encode takes plain RGB, so
  // the alpha is masked off.
  for (uint32_t argb : picture->palette)
    edited.palette.push_back(argb & 0xFFFFFF);
  // The 6 x 4 frame at scale 3 is 18 pixels wide, so row 4, column 7 is index 4 * 18 + 7 = 79.
  // Dividing (7, 4) by 3 gives frame pixel (2, 1), whose block begins at (6, 3).
  uint8_t& painted = edited.indices[4 * 18 + 7];
  // The remainder turns 15 into 0, so the new value is still an attribute and always differs from
  // the rest of its block.
  painted = static_cast<uint8_t>((painted + 1) % 16);
  auto png = EncodePng(edited);
  ASSERT_TRUE(png);
  folder.Write("edited.png", *png);
  const auto run = folder.Convert({"import", "edited.png", "BACK.SPR", "--scale", "3"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "spritewerk-convert: edited.png: its 3 x 3 block at (6, 3), which stands for frame "
            "pixel (2, 1), is not all one colour: (7, 4) differs\n");
  EXPECT_FALSE(folder.Has("BACK.SPR"));

  // Without --scale the picture is small enough to be a frame of its own.
  const auto plain = folder.Convert({"import", "edited.png", "PLAIN.SPR"});
  EXPECT_EQ(plain.status, 0) << plain.err;
}

TEST(EnlargedImport, ASizeTheEnlargementCannotGiveIsRefusedWithTheSizesNearIt) {
  ConvertFolder folder;
  folder.Write("HERO.SPR", test::FrameFile(test::PatternFrame(48, 32, 2)));
  ASSERT_EQ(folder.Convert({"png", "HERO.SPR", "hero.png", "--scale", "4", "--aspect"}).status, 0);
  // Each case fails on a different check. 192 is no multiple of 5. At scale 3 with the aspect the
  // width divides, but 176 falls between the heights of 42 and 43 rows. Cells of 20 x 20 leave 12
  // columns and 16 rows over.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--scale", "5"},
       "is 192 x 176, whose width --scale 5 gives no frame: it is no multiple "
       "of 5"},
      {{"--scale", "4"},
       "its 4 x 4 block at (0, 4), which stands for frame pixel (0, 1), is not "
       "all one colour: (0, 5) differs"},
      {{"--scale", "3", "--aspect"},
       "is 192 x 176, whose height --scale 3 --aspect gives no frame (173 for 42 rows, 177 for "
       "43 rows)"},
      {{"--scale", "2", "--grid", "10x10"},
       "is 192 x 176, which cells of 10 x 10 shown with --scale 2 (20 x 20) do not divide"},
  };
  for (const auto& [options, why] : cases) {
    SCOPED_TRACE(why);
    std::vector<std::string> args{"import", "hero.png", "BACK.SPR"};
    args.insert(args.end(), options.begin(), options.end());
    // A grid import produces a frames file rather than a single frame, so this case gets a
    // matching output name.
    if (options.back() == "10x10") args[2] = "BACK.FRM";
    const auto run = folder.Convert(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "spritewerk-convert: hero.png: " + why + "\n");
  }
}

}  // namespace
}  // namespace sw
