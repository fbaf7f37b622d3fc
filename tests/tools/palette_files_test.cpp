#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/PatternFile.h"
#include "screen/TextReader.h"
#include "shell/Initialise.h"
#include "tests/shell/EditingRig.h"
#include "tools/PaletteFiles.h"

namespace sw::test {
namespace {

// Patterns no start-up file holds: byte k of pattern n is 5n + 3k.
std::array<std::string, 49> MarkedPatterns() {
  std::array<std::string, 49> patterns{};
  for (int n = 1; n <= 48; ++n) {
    for (int k = 1; k <= 32; ++k)
      patterns[static_cast<std::size_t>(n)] += static_cast<char>((5 * n + 3 * k) & 0xFF);
  }
  return patterns;
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

bool ScreenShowsPaletteArray(const EditingRig& rig) {
  for (int a = 0; a < 16; ++a) {
    if (rig.screen.PaletteEntry(a) != rig.editor->PaletteArray[static_cast<std::size_t>(a)])
      return false;
  }
  return true;
}

// The save and the start-up load meet in the folder the editor starts in: a second start on the
// same disk reads the patterns the first one saved as "USERPATS.PAT", and leaves the palette the
// file was saved with aside.
TEST(SavePatternFile, UserPatsSavedInTheStartFolderIsWhatTheNextStartReads) {
  EditingRig rig;
  Editor& first = rig.Ed();
  first.UserPatterns = MarkedPatterns();
  first.PaletteArray = first.ProgramPalette;
  // Path Yes, the name, Yes to " Save patterns as:".
  rig.Type("yuserpats\ry");
  ASSERT_TRUE(rig.Run([&] { SavePatternFile(first); }));
  ASSERT_TRUE(std::filesystem::exists(rig.folder / "USERPATS.PAT"));
  EXPECT_EQ(std::filesystem::file_size(rig.folder / "USERPATS.PAT"), 3111u);

  Services again{rig.screen, rig.keyboard, rig.mouse, rig.clock, rig.speaker, *rig.disk};
  Editor next(again);
  std::string failed;
  ASSERT_TRUE(Initialise(next, failed)) << failed;
  EXPECT_EQ(next.UserPatterns, MarkedPatterns());
  EXPECT_EQ(next.PaletteArray, next.DefaultPalette);
}

// Files that pass the header checks, or fail them, or fail half-way through: none leaves a part of
// itself behind in the palette or the patterns.
TEST(LoadPatternFile, ARefusedFileLeavesPaletteAndPatternsAsTheyWere) {
  PatternFile good;
  for (int n = 0; n < 48; ++n)
    good.patterns[static_cast<std::size_t>(n)].fill(static_cast<uint8_t>(n + 1));
  good.palette = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  const std::vector<uint8_t> whole = EncodePatternFile(good);
  std::vector<uint8_t> cut(whole.begin(), whole.begin() + 1000);
  std::vector<uint8_t> tooLong = whole;
  tooLong[5] = 0x22;
  PatternFile color64 = good;
  color64.palette[7] = 64;
  PatternFile negative = good;
  negative.palette[0] = -1;
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"data cut off after 993 bytes", cut},
      {"length field 3106", tooLong},
      {"colour 64 in the palette", EncodePatternFile(color64)},
      {"colour -1 in the palette", EncodePatternFile(negative)},
      {"not a memory image", {'P', 'A', 'T', 'T', 'E', 'R', 'N', 'S'}},
      {"header cut off", {0xFD, 0, 0}},
  };
  for (const auto& c : cases) {
    EditingRig rig;
    Editor& editor = rig.Ed();
    editor.UserPatterns = MarkedPatterns();
    editor.PaletteArray = editor.ProgramPalette;
    editor.screen.ApplyPalette(editor.PaletteArray);
    WriteFile(rig.folder / "FILE.PAT", c.bytes);
    // Path Yes, Enter on the one name, Yes to " Load File:", a key for the box.
    rig.Type("y\ry ");
    ASSERT_TRUE(rig.Run([&] { LoadPatternFile(editor); })) << c.what;
    EXPECT_TRUE(rig.input.events.empty()) << c.what;
    EXPECT_EQ(editor.UserPatterns, MarkedPatterns()) << c.what;
    EXPECT_EQ(editor.PaletteArray, editor.ProgramPalette) << c.what;
    EXPECT_TRUE(ScreenShowsPaletteArray(rig)) << c.what;
    EXPECT_TRUE(CellsShow(rig.screen, 3, 39, "Dot Mode:")) << c.what;
  }
}

TEST(LoadPatternFile, NoToTheMismatchTakesThePatternsAndKeepsThePalette) {
  EditingRig rig;
  Editor& editor = rig.Ed();
  PatternFile file;
  for (int n = 0; n < 48; ++n)
    file.patterns[static_cast<std::size_t>(n)].fill(static_cast<uint8_t>(0xA0 + n));
  file.palette = editor.ProgramPalette;
  WriteFile(rig.folder / "PROG.PAT", EncodePatternFile(file));
  // Path Yes, Enter, Yes to " Load File:", No to the mismatch question.
  rig.Type("y\ryn");
  ASSERT_TRUE(rig.Run([&] { LoadPatternFile(editor); }));
  EXPECT_TRUE(rig.input.events.empty());
  EXPECT_EQ(editor.PaletteArray, editor.DefaultPalette);
  EXPECT_TRUE(ScreenShowsPaletteArray(rig));
  for (int n = 1; n <= 48; ++n) {
    EXPECT_EQ(editor.UserPatterns[static_cast<std::size_t>(n)],
              std::string(32, static_cast<char>(0xA0 + n - 1)))
        << n;
  }
}

TEST(SavePaletteFile, AFolderThatIsNotThereFailsWithTheSaveBoxAndErrorFlag) {
  EditingRig rig;
  Editor& editor = rig.Ed();
  // Path No, a new path, Yes; the name and Yes; a key for the box.
  rig.Type("nc:\\nowhere\ryhues\ry ");
  ASSERT_TRUE(rig.Run([&] { SavePaletteFile(editor); }));
  EXPECT_TRUE(rig.input.events.empty());
  EXPECT_EQ(editor.ErrorFlag, 1);
  EXPECT_EQ(editor.FilePath, "C:\\NOWHERE\\");
  EXPECT_FALSE(std::filesystem::exists(rig.folder / "nowhere"));
  EXPECT_TRUE(CellsShow(rig.screen, 3, 39, "Dot Mode:"));
}

}  // namespace
}  // namespace sw::test
