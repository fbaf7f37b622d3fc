/*
 * Runs the converter's commands on files in a throwaway folder and checks exit status, messages
 * and the bytes left behind. The round-trip tests export frames to PNG, import the picture again
 * and compare the result with the starting file, so an error in either direction shows. The
 * refusal tests fix the exact wording of messages and check that files already present are
 * untouched. Across the cases, status 0 is success, 1 is a conversion that was refused and 2 is a
 * command line that makes no sense.
 */
#include <gtest/gtest.h>

#include "formats/EgaColors.h"
#include "formats/PaletteFile.h"
#include "png/Png.h"
#include "tests/convert/ConvertRig.h"

namespace sw {
namespace {

using test::Bytes;
using test::ConvertFolder;

// Indexed by attribute: attribute 1 shows colour 54. The sixteen entries all differ, so a palette
// that is lost, shifted or reordered on the way changes the result.
const Palette kWalkPalette{0, 54, 52, 36, 5, 25, 43, 16, 2, 18, 32, 20, 38, 56, 7, 63};

// The frame number seeds the pattern, so a test can rebuild frame k on its own with
// PatternFrame(width, height, k) and compare.
std::vector<FramePixels> Frames(int count, int width, int height) {
  std::vector<FramePixels> frames;
  for (int k = 0; k < count; ++k)
    frames.push_back(test::PatternFrame(width, height, k));
  return frames;
}

void WriteSet(const ConvertFolder& folder, const std::string& frames, const std::string& set,
              const std::vector<FramePixels>& pictures, const Palette& palette) {
  folder.Write(frames, test::FramesFile(pictures));
  folder.Write(set, EncodeSetFile(test::SetOf(pictures, palette)));
}

TEST(ConvertRun, AFrameFileToPngAndBackIsTheSameBytes) {
  // The smallest frame, one whose width is no multiple of 8, and the largest size the converter
  // accepts.
  for (const FrameImageSize size :
       {FrameImageSize{1, 1}, FrameImageSize{9, 5}, FrameImageSize{48, 32}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    ConvertFolder folder;
    const Bytes original = test::FrameFile(test::PatternFrame(size.width, size.height, 3));
    folder.Write("HERO.SPR", original);
    // ASSERT rather than EXPECT, because the import below needs hero.png to exist. A failure here
    // leaves the whole test, so the remaining sizes are not tried.
    ASSERT_EQ(folder.Convert({"png", "HERO.SPR", "hero.png"}).status, 0);
    const auto back = folder.Convert({"import", "hero.png", "BACK.SPR"});
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(folder.Read("BACK.SPR"), original);
  }
}

TEST(ConvertRun, ASetToASheetAndBackIsTheSameBytes) {
  // Ten frames in 4 columns need 3 rows, which is 12 cells with 2 left over. The sheet's size
  // alone cannot tell import where the frames end, so the import below passes --count 10.
  for (const int columns : {1, 4, 12}) {
    SCOPED_TRACE(columns);
    ConvertFolder folder;
    WriteSet(folder, "WALK.FRM", "WALK.SET", Frames(10, 24, 20), kWalkPalette);
    const auto sheet =
        folder.Convert({"sheet", "WALK.FRM", "walk.png", "--columns", std::to_string(columns)});
    ASSERT_EQ(sheet.status, 0) << sheet.err;
    const auto back =
        folder.Convert({"import", "walk.png", "BACK.FRM", "--grid", "24x20", "--count", "10"});
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(folder.Read("BACK.FRM"), folder.Read("WALK.FRM"));
    // Import is given no palette option, so BACK.SET can match only if the palette travelled with
    // the exported sheet.
    EXPECT_EQ(folder.Read("BACK.SET"), folder.Read("WALK.SET"));
  }
}

TEST(ConvertRun, TheLargestSetToASheetAndBackIsTheSameBytes) {
  ConvertFolder folder;
  // With no --columns the sheet comes out 12 cells wide, and 84 frames fill 7 rows of 12 exactly.
  // No cell is left over, which is why the import below can do without --count.
  WriteSet(folder, "BIG", "BIG.SET", Frames(84, 48, 32), kWalkPalette);
  ASSERT_EQ(folder.Convert({"sheet", "BIG", "big.png"}).status, 0);
  const auto png = DecodePng(folder.Read("big.png"));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 12 * 48);
  EXPECT_EQ(png->height, 7 * 32);
  ASSERT_EQ(folder.Convert({"import", "big.png", "BACK", "--grid", "48x32"}).status, 0);
  EXPECT_EQ(folder.Read("BACK"), folder.Read("BIG"));
  EXPECT_EQ(folder.Read("BACK.SET"), folder.Read("BIG.SET"));
}

TEST(ConvertRun, AnRgbPictureInTheDefaultColorsImportsToTheFrameItShows) {
  ConvertFolder folder;
  const FramePixels frame = test::PatternFrame(13, 7, 1);
  RgbImage rgb{13, 7, {}};
  // Turns each attribute into the colour it shows, so the PNG holds no attributes at all. Import
  // has to find them again by matching colours against the default palette, since no --palette is
  // given.
  for (uint8_t attribute : frame.Attributes())
    rgb.pixels.push_back(EgaRgb(kDefaultPalette[attribute]));
  auto png = EncodePng(rgb);
  ASSERT_TRUE(png);
  folder.Write("drawn.png", *png);
  const auto run = folder.Convert({"import", "drawn.png", "DRAWN.SPR", "--save-palette", "D.PAL"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(folder.Read("DRAWN.SPR"), test::FrameFile(frame));
  EXPECT_EQ(folder.Read("D.PAL"), EncodePaletteFile(kDefaultPalette));
}

TEST(ConvertRun, ASetsFramesGoToNumberedPngsInItsPalette) {
  ConvertFolder folder;
  WriteSet(folder, "WALK.FRM", "WALK.SET", Frames(3, 8, 4), kWalkPalette);
  // Names the set rather than the frames file; the pictures still come from WALK.FRM beside it.
  // Several frames cannot share one output name, so walk.png becomes walk-01.png and so on,
  // counted from 1.
  const auto run = folder.Convert({"png", "WALK.SET", "walk.png", "--scale", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"WALK.FRM", "WALK.SET", "walk-01.png",
                                                      "walk-02.png", "walk-03.png"}));
  const auto second = DecodePng(folder.Read("walk-02.png"));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->width, 16);
  EXPECT_EQ(second->height, 8);
  // The decoded palette carries an opaque alpha byte above the RGB value, so it is added to the
  // expected colour. Entry 1 is 54 in kWalkPalette.
  EXPECT_EQ(second->palette[1], 0xFF000000u | EgaRgb(54));
  // File number 02 is frame 1, because the pattern frames count from 0. At scale 2 the first
  // picture pixel lies in the block of frame pixel (0, 0), so the two can be compared directly.
  EXPECT_EQ(second->indices[0], test::PatternFrame(8, 4, 1).At(0, 0));
}

TEST(ConvertRun, TheQb64FormWritesTheProgramAndTheSheetItLoads) {
  ConvertFolder folder;
  WriteSet(folder, "WALK.FRM", "WALK.SET", Frames(5, 8, 4), kWalkPalette);
  // The program is called PLAY.BAS, but the sheet written with it takes its name from the input,
  // giving WALK.png. The sheet command with the same column count must produce identical bytes.
  ASSERT_EQ(folder.Convert({"basic", "WALK.FRM", "PLAY.BAS", "--dialect", "qb64", "--columns", "2"})
                .status,
            0);
  ASSERT_EQ(folder.Convert({"sheet", "WALK.FRM", "sheet.png", "--columns", "2"}).status, 0);
  EXPECT_EQ(folder.Read("WALK.png"), folder.Read("sheet.png"));
  EXPECT_NE(folder.Text("PLAY.BAS").find("SHEETCOLUMNS = 2"), std::string::npos);
}

TEST(ConvertRun, InfoTellsAFramesFileWithItsSetAndPalette) {
  ConvertFolder folder;
  WriteSet(folder, "WALK.FRM", "WALK.SET", Frames(84, 48, 32), kWalkPalette);
  const auto run = folder.Convert({"info", "WALK.FRM"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The sizes follow from one another. A 48 x 32 frame at 4 bits a pixel is 768 bytes, and 4 more
  // make 772, or 386 two-byte elements. 84 frames take 84 * 386 = 32424 elements, or 64848 bytes,
  // and the file is 7 bytes longer than its data.
  EXPECT_EQ(run.out,
            "WALK.FRM: frames file, described by WALK.SET\n"
            "  frame size: 48 x 32\n"
            "  frames: 84, 386 elements apart\n"
            "  elements: 32424 (64848 data bytes, 64855 bytes in all)\n"
            "  palette: 0 54 52 36 5 25 43 16 2 18 32 20 38 56 7 63\n");
}

// A sheet whose name is not UTF-8 gets an index that is: the bytes that are not become U+FFFD,
// and one line on stderr says so, the run still succeeding.
TEST(ConvertRun, ASheetNamedInBytesThatAreNotUtf8GetsAValidIndexAndANote) {
  ConvertFolder folder;
  WriteSet(folder, "WALK.FRM", "WALK.SET", Frames(2, 4, 4), kWalkPalette);
  const auto run = folder.Convert({"sheet", "WALK.FRM", "walk\xFF.png"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "spritewerk-convert: walk\xEF\xBF\xBD.json: note: names that are not UTF-8 are written "
            "with U+FFFD in place of the bytes that are not\n");
  const std::string json = folder.Text("walk\xFF.json");
  // The byte FF cannot occur in valid UTF-8, so finding none in the index shows that the raw name
  // did not leak in. The files on disk do keep the raw byte in their names.
  EXPECT_EQ(json.find('\xFF'), std::string::npos);
  EXPECT_NE(json.find("\"image\": \"walk\xEF\xBF\xBD.png\""), std::string::npos) << json;
  EXPECT_TRUE(folder.Has("walk\xFF.png"));
  // The note belongs to the odd name alone: an ordinary sheet name leaves stderr empty.
  EXPECT_EQ(folder.Convert({"sheet", "WALK.FRM", "plain.png"}).err, "");
}

TEST(ConvertRun, AnExistingOutputIsLeftAsItWasUnlessForced) {
  ConvertFolder folder;
  folder.Write("HERO.SPR", test::FrameFile(test::PatternFrame(8, 8, 0)));
  // Three bytes that are no PNG, so it is plain afterwards whether the file was kept or replaced.
  folder.Write("hero.png", {'o', 'l', 'd'});
  const auto refused = folder.Convert({"png", "HERO.SPR", "hero.png"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "spritewerk-convert: hero.png: exists; --force replaces it\n");
  EXPECT_EQ(folder.Read("hero.png"), (Bytes{'o', 'l', 'd'}));
  EXPECT_EQ(folder.Convert({"png", "HERO.SPR", "hero.png", "--force"}).status, 0);
  EXPECT_TRUE(DecodePng(folder.Read("hero.png")));
  // The exact listing also shows that replacing a file leaves no extra file behind.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"HERO.SPR", "hero.png"}));
}

TEST(ConvertRun, AnInputIsNeverReplacedNotEvenWithForce) {
  ConvertFolder folder;
  WriteSet(folder, "WALK.FRM", "WALK.SET", Frames(2, 8, 8), kDefaultPalette);
  const Bytes frames = folder.Read("WALK.FRM");
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // The first case fails while reading, before the output matters. The others show that an input
  // is more than the name typed: naming WALK.FRM also protects WALK.SET, even when spelled
  // ./WALK.SET, and naming WALK.SET also protects WALK.FRM.
  const Case cases[] = {
      {{"import", "WALK.FRM", "WALK.FRM", "--force"},
       "spritewerk-convert: WALK.FRM: is not a PNG picture: "},
      {{"gif", "WALK.FRM", "WALK.FRM", "--force"},
       "spritewerk-convert: WALK.FRM: is an input, which is never replaced\n"},
      {{"gif", "WALK.FRM", "./WALK.SET", "--force"},
       "spritewerk-convert: ./WALK.SET: is an input, which is never replaced\n"},
      {{"basic", "WALK.SET", "WALK.FRM", "--force"},
       "spritewerk-convert: WALK.FRM: is an input, which is never replaced\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[2]);
    const auto run = folder.Convert(c.args);
    EXPECT_EQ(run.status, 1);
    // Compares only the beginning, because the PNG message goes on with a reason that the case
    // does not spell out. For the other cases the expected text includes the newline.
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
    EXPECT_EQ(folder.Read("WALK.FRM"), frames);
  }
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"WALK.FRM", "WALK.SET"}));
}

TEST(ConvertRun, WhenOneOutputIsRefusedNoneIsWritten) {
  ConvertFolder folder;
  WriteSet(folder, "WALK.FRM", "WALK.SET", Frames(2, 8, 8), kDefaultPalette);
  // The sheet command writes walk.png and its index walk.json. Only the index is in the way, yet
  // the picture must not appear either.
  folder.Write("walk.json", {'{', '}'});
  const auto sheet = folder.Convert({"sheet", "WALK.FRM", "walk.png"});
  EXPECT_EQ(sheet.status, 1);
  EXPECT_EQ(sheet.err, "spritewerk-convert: walk.json: exists; --force replaces it\n");
  EXPECT_FALSE(folder.Has("walk.png"));
  // A folder where the second frame's picture would go stops the whole export, even forced.
  std::filesystem::create_directory(folder / "walk-02.png");
  const auto pngs = folder.Convert({"png", "WALK.FRM", "walk.png", "--force"});
  EXPECT_EQ(pngs.status, 1);
  EXPECT_EQ(pngs.err,
            "spritewerk-convert: walk-02.png: cannot be written: it is not a plain file\n");
  // walk-01.png is absent although nothing stood in its way, so the outputs are checked together
  // before the first is written. The walk-02.png listed here is the folder made above.
  EXPECT_EQ(folder.Names(),
            (std::vector<std::string>{"WALK.FRM", "WALK.SET", "walk-02.png", "walk.json"}));
}

TEST(ConvertRun, ASetImportedUnderASetNameWouldBeTwoFilesOfOneNameAndIsRefused) {
  ConvertFolder folder;
  auto png = EncodePng(RgbImage{8, 8, std::vector<uint32_t>(64, 0xFFFFFF)});
  ASSERT_TRUE(png);
  folder.Write("tile.png", *png);
  // The set for a frames file takes the same stem with .SET, so for TILE.SET both outputs would
  // land on one name.
  const auto run = folder.Convert({"import", "tile.png", "TILE.SET", "--set"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "spritewerk-convert: TILE.SET: would be the frames file and its .SET at once\n");
  EXPECT_FALSE(folder.Has("TILE.SET"));
}

TEST(ConvertRun, AProgramForFramesWithoutASetIsRefused) {
  ConvertFolder folder;
  folder.Write("TILES", test::FramesFile(Frames(2, 8, 8)));
  const auto run = folder.Convert({"basic", "TILES", "TILES.BAS"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "spritewerk-convert: TILES: has no .SET beside it, which the program reads to learn "
            "its frames\n");
}

TEST(ConvertRun, BadUsageIsOneLineAndStatusTwo) {
  ConvertFolder folder;
  // The folder is empty and names such as A and B do not exist, yet the complaint is about usage:
  // the command line is judged before a file is opened. Several values sit just outside their
  // range, such as 16 for an attribute, 100 for a delay and a grid 49 wide.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, "no command given"},
      {{"draw", "A"}, "\"draw\" is no command (info, png, sheet, gif, basic, import)"},
      {{"png", "A", "B", "C"}, "png takes an input and an output; 3 names were given"},
      {{"--scale", "2", "png", "A", "B"}, "--scale comes before the command it belongs to"},
      {{"png", "A", "B", "--scale", "2", "--scale", "3"}, "--scale is given twice"},
      {{"png", "A", "B", "--transparent", "16"},
       "--transparent takes an attribute from 0 to 15, not \"16\""},
      {{"gif", "A", "B", "--delay", "100"},
       "--delay takes hundredths of a second from 1 to 99, not \"100\""},
      {{"gif", "A", "B", "--delay"}, "--delay needs a value"},
      {{"basic", "A", "B", "--dialect", "basica"},
       "--dialect takes gwbasic, qbasic or qb64, not \"basica\""},
      {{"basic", "A", "B", "--image", "A.png"}, "--image is for the qb64 dialect only"},
      {{"import", "A", "B", "--grid", "49x8"},
       "--grid takes a frame size WxH from 1x1 to 48x32, not \"49x8\""},
      {{"import", "A", "B", "--count", "2"}, "--count needs --grid"},
      {{"import", "A", "B", "--set", "--save-palette", "P.PAL"},
       "--save-palette is for a frame file; a set keeps its palette in its .SET"},
      {{"info", "A", "--force"}, "--force is not an option of info"},
  };
  for (const auto& [args, line] : cases) {
    SCOPED_TRACE(line);
    const auto run = folder.Convert(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "spritewerk-convert: " + line + " (see --help)\n");
    EXPECT_EQ(run.out, "");
  }
}

TEST(ConvertRun, HelpListsEveryCommandAndOptionAndVersionTheOneVersion) {
  ConvertFolder folder;
  const auto help = folder.Convert({"--help"});
  EXPECT_EQ(help.status, 0);
  // Words are only searched for, so the help text may be rearranged freely as long as each of
  // these still appears.
  for (const char* word :
       {"info FILE", "png FILE",  "sheet FILE", "gif FILE",      "basic FILE", "import IN.png",
        "--palette", "--scale",   "--aspect",   "--transparent", "--columns",  "--delay",
        "--dialect", "--image",   "--grid",     "--count",       "--set",      "--save-palette",
        "--force",   "--version", "--help"}) {
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  }
  const auto version = folder.Convert({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "spritewerk-convert 9.8.7\n");
}

}  // namespace
}  // namespace sw
