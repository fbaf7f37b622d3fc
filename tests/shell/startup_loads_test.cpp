/*
 * Checks how the two pattern files are read and what state the editor starts in. Library builds
 * pattern records and WriteFile puts them in the rig's folder, where the editor's disk finds them;
 * the tests then call a loader directly, Initialise, or the whole of RunStartup. A refused file
 * shows up differently at each level: a loader returns false, Initialise also names the file, and
 * RunStartup ends with status 1 on a text screen. Extra bytes after the library's last record do
 * no harm, but a user pattern file that is too long is refused.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "files/StartupLoads.h"
#include "screen/TextReader.h"
#include "shell/Initialise.h"
#include "shell/Startup.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {

class StartupLoadsTest : public ::testing::Test {
 protected:
  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(rig.folder / name, std::ios::binary);
    out << bytes;
  }
  // Record r (from 0) holds 32 tile bytes that name it, then two bytes the loader must skip.
  static std::string Library(int records) {
    std::string bytes;
    for (int r = 0; r < records; ++r) {
      // Each record starts 7 higher than the one before, so reading one record too early or too
      // late changes every byte: record 208 starts with 1456 & 0xFF = 176.
      for (int i = 0; i < 32; ++i)
        bytes += static_cast<char>((r * 7 + i) & 0xFF);
      bytes += "\r\n";
    }
    return bytes;
  }

  test::TestRig rig;
  Editor& editor = *rig.editor;
};

TEST_F(StartupLoadsTest, LibraryRecordsFillEightPagesOfFortyEight) {
  WriteFile("SWPATS.SW", Library(384) + "anything after the records");
  ASSERT_TRUE(LoadPatternLibrary(editor));
  const std::string all = Library(384);
  const std::pair<int, int> places[] = {{1, 1}, {1, 48}, {2, 1}, {5, 17}, {8, 48}};
  for (const auto& [page, number] : places) {
    // Pages and numbers count from 1 but records from 0: page 5, number 17 is record 4 * 48 + 16 =
    // 208, whose tile starts at byte 208 * 34 = 7072.
    const std::size_t record = static_cast<std::size_t>((page - 1) * 48 + number - 1);
    EXPECT_EQ(
        editor.PatternLibrary[static_cast<std::size_t>(page)][static_cast<std::size_t>(number)],
        all.substr(record * 34, 32))
        << page << "/" << number;
  }
}

TEST_F(StartupLoadsTest, LibraryOneRecordShortOrMissingIsRefused) {
  // This makes 383 * 34 + 33 = 13055 bytes, one less than a full library. The last tile is
  // complete and just its final skipped byte is absent, yet the file must be refused.
  WriteFile("SWPATS.SW", Library(383) + std::string(33, 'x'));
  EXPECT_FALSE(LoadPatternLibrary(editor));
  EXPECT_EQ(editor.ErrorFlag, 1);
  std::filesystem::remove(rig.folder / "SWPATS.SW");
  std::filesystem::create_directories(rig.folder / "nodata");
  DosDisk bare({{'C', rig.folder}}, 'C', rig.folder / "nodata");
  Services bareServices{rig.screen, rig.keyboard, rig.mouse, rig.clock, rig.speaker, bare};
  Editor bareEditor(bareServices);
  EXPECT_FALSE(LoadPatternLibrary(bareEditor));
}

TEST_F(StartupLoadsTest, UserPatternsComeFromTheLowBytesAfterThePalette) {
  // 16 palette words and 48 patterns of 32 words each make 1552 words, or 3104 bytes.
  IntArray words(1552);
  for (int i = 0; i < 16; ++i)
    words[i] = static_cast<int16_t>(63 - i);
  // The high byte 0x55 must not turn up in a pattern, which takes one byte from each word.
  for (int i = 16; i < 1552; ++i)
    words[i] = static_cast<int16_t>(0x5500 | (i * 3 & 0xFF));
  ASSERT_TRUE(rig.disk->SaveMemoryImage("USERPATS.PAT", words, 0, 3104));
  ASSERT_TRUE(LoadUserPatterns(editor));
  for (int n : {1, 2, 48}) {
    std::string expected;
    // Pattern n starts at word 16 + 32 * (n - 1), so its byte k, counted from 1, is word 32 * n -
    // 17 + k: word 16 for the first byte of pattern 1 and word 1551 for the last of pattern 48.
    for (int k = 1; k <= 32; ++k)
      expected += static_cast<char>((32 * n - 17 + k) * 3 & 0xFF);
    EXPECT_EQ(editor.UserPatterns[static_cast<std::size_t>(n)], expected) << n;
  }
}

TEST_F(StartupLoadsTest, UserPatternsTooLongOrMissingAreRefused) {
  IntArray words(1600);
  ASSERT_TRUE(rig.disk->SaveMemoryImage("USERPATS.PAT", words, 0, 3200));
  EXPECT_FALSE(LoadUserPatterns(editor));
  std::filesystem::create_directories(rig.folder / "nodata");
  DosDisk bare({{'C', rig.folder / "nodata"}}, 'C', rig.folder / "nodata");
  Services bareServices{rig.screen, rig.keyboard, rig.mouse, rig.clock, rig.speaker, bare};
  Editor bareEditor(bareServices);
  EXPECT_FALSE(LoadUserPatterns(bareEditor));
}

TEST_F(StartupLoadsTest, InitialisingShowsWhileTheLibraryThenTheUserPatternsAreRead) {
  // Both files are bad at first, so the name reported shows which is read first. Once the library
  // is good, the second call gets as far as the user patterns.
  WriteFile("SWPATS.SW", Library(383));
  // The length is given because the literal holds zero bytes, and a string made without it would
  // stop at the first.
  WriteFile("USERPATS.PAT", std::string("\xFD\0\0\0\0\x20\x0C\0\0", 9));
  std::string failed;
  EXPECT_FALSE(Initialise(editor, failed));
  EXPECT_EQ(failed, "SWPATS.SW");
  EXPECT_TRUE(CellsShow(rig.screen, 2, 1, "Initializing..."));
  WriteFile("SWPATS.SW", Library(384));
  EXPECT_FALSE(Initialise(editor, failed));
  EXPECT_EQ(failed, "USERPATS.PAT");
  EXPECT_TRUE(CellsShow(rig.screen, 2, 1, "Initializing..."));
}

TEST_F(StartupLoadsTest, InitialiseSetsTheStartStateOnACleanScreen) {
  // Each field starts at a value other than the one expected below, so a field that Initialise
  // leaves alone fails the test.
  editor.FrameWidth = 8;
  editor.FrameHeight = 5;
  editor.CurrentColor = 3;
  editor.CursorX = 7;
  editor.CursorY = 4;
  editor.PromptCol = 1;
  editor.PromptRow = 20;
  editor.EditGridTop = 0;
  editor.DrawMode = 2;
  editor.ShownDrawMode = 0;
  editor.CurrentPage = 4;
  editor.ActiveFrameWarnings = 0;
  editor.PaletteArray = editor.ProgramPalette;
  std::string failed;
  ASSERT_TRUE(Initialise(editor, failed));
  EXPECT_EQ(test::ReadRegion(rig.screen, 0, 0, 640, 350),
            test::ReadRegion(Screen{}, 0, 0, 640, 350));
  const std::pair<int, int> state[] = {{editor.FrameWidth, 48},
                                       {editor.FrameHeight, 32},
                                       {editor.CurrentColor, 8},
                                       {editor.CursorX, 1},
                                       {editor.CursorY, 1},
                                       {editor.PromptCol, 39},
                                       {editor.PromptRow, 3},
                                       {editor.EditGridTop, 8},
                                       {editor.DrawMode, 0},
                                       {editor.CurrentPage, 1},
                                       {editor.ActiveFrameWarnings, 1}};
  for (std::size_t i = 0; i < std::size(state); ++i)
    EXPECT_EQ(state[i].first, state[i].second) << i;
  // Both would be 0 if ShownDrawMode were left alone. They must differ so that the first pass sees
  // a mode not yet shown.
  EXPECT_NE(editor.ShownDrawMode, editor.DrawMode);
  EXPECT_EQ(editor.PaletteArray, editor.DefaultPalette);
  EXPECT_EQ(editor.OrdinalNames[2], "2nd");
  EXPECT_EQ(editor.PatternLibrary[8][48].size(), 32u);
  EXPECT_EQ(editor.UserPatterns[48].size(), 32u);
  EXPECT_EQ(editor.SlotTable[13][1], 3);
  EXPECT_EQ(editor.SlotTable[13][2], 241);
}

TEST_F(StartupLoadsTest, ShortLibraryEndsTheStartInTheFatalExit) {
  WriteFile("SWPATS.SW", Library(383));
  // One space is for the title screen, the other for the fatal exit, which also waits for a key.
  rig.Key(" ");
  rig.Key(" ");
  int status = -1;
  ASSERT_TRUE(rig.Run([&] { status = RunStartup(editor); }));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(rig.screen.Mode(), ScreenMode::Text);
  EXPECT_TRUE(CellsShow(rig.screen, 3, 1, "Program can't load file SWPATS.SW "));
}

}  // namespace
}  // namespace sw
