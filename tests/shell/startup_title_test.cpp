/*
 * Checks the title screen's pictures, its moving border and what happens when its files are
 * missing or damaged. Expected pixels come from the same data files: DataImages loads one,
 * ImageAlone draws a single image from it on a blank screen, and the result is compared with a
 * region of the real screen. The editor works through a WatchedDisk, so tests can count its loads
 * and see which names it looked for. Damaged files are written into the rig's folder, and
 * RunStartup must then show failure boxes and end in the fatal exit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "screen/TextReader.h"
#include "shell/Startup.h"
#include "shell/TitleScreen.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {

// Counts the loads and remembers the names looked up, passing every call on to a real disk.
class WatchedDisk : public Disk {
 public:
  explicit WatchedDisk(Disk& disk) : disk_(disk) {}
  char CurrentDrive() override { return disk_.CurrentDrive(); }
  long long DriveFreeBytes(std::string_view drive) override { return disk_.DriveFreeBytes(drive); }
  std::string FindFirst(std::string_view spec) override {
    found.emplace_back(spec);
    return disk_.FindFirst(spec);
  }
  std::string FindNext() override { return disk_.FindNext(); }
  bool SaveMemoryImage(std::string_view name, const IntArray& block, int first,
                       int lengthBytes) override {
    return disk_.SaveMemoryImage(name, block, first, lengthBytes);
  }
  bool LoadMemoryImage(std::string_view name, IntArray& destination, int first) override {
    // Counted before the call is passed on, so failed loads count too.
    ++loads;
    return disk_.LoadMemoryImage(name, destination, first);
  }
  std::optional<std::vector<uint8_t>> ReadBytes(std::string_view name, std::size_t count) override {
    return disk_.ReadBytes(name, count);
  }
  std::string StartupFileName(std::string_view name) override {
    return disk_.StartupFileName(name);
  }
  int loads = 0;
  std::vector<std::string> found;

 private:
  // Held by reference, so the wrapped disk must outlive this one.
  Disk& disk_;
};

class TitleTest : public ::testing::Test {
 protected:
  void SetUp() override { rig.input.idleLimit = 1L << 40; }
  IntArray DataImages(std::string_view name, int count) {
    IntArray images(count);
    // This goes through the rig's own disk, so these loads do not add to the count kept by the
    // watched one.
    EXPECT_TRUE(rig.disk->LoadMemoryImage(rig.disk->StartupFileName(name), images, 0));
    return images;
  }
  std::string ImageAlone(const IntArray& images, int first, int width, int height) {
    Screen scratch;
    scratch.PutImage(0, 0, images, first, PutAction::Pset);
    return test::ReadRegion(scratch, 0, 0, width, height);
  }
  void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(rig.folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  // Members are built in the order declared, and each one below refers to those above it, so the
  // order must stay.
  test::TestRig rig;
  test::CallbackKeyboard keyboard;
  WatchedDisk disk{*rig.disk};
  Services services{rig.screen, keyboard, rig.mouse, rig.clock, rig.speaker, disk};
  Editor editor{services};
};

TEST_F(TitleTest, WaitingKeyEndsTheTitleOnceTileOneIsRoundTheScreen) {
  // The file holds 17 pictures of 386 integers and one integer more: 17 * 386 + 1 = 6563. Picture
  // n, from 0, starts at n * 386.
  const IntArray pictures = DataImages("SWTITLE1.SW", 6563);
  // Tiles are 242 integers apart, and 12 * 242 + 1 = 2905. Tile n starts at 242 * n, so the 242
  // used below is tile 1.
  const IntArray tiles = DataImages("SWTITLE2.SW", 2905);
  std::string failed;
  const double start = rig.clock.now;
  ASSERT_TRUE(ShowTitleScreen(editor, failed));
  EXPECT_EQ(keyboard.calls, 1);
  // Less than one border step has passed, so the border must still show its first tile.
  EXPECT_LT(rig.clock.now - start, 0.25);

  const std::string tile = ImageAlone(tiles, 242, 32, 30);
  // The four corners come first, then one place on the left edge and one on the right.
  for (const auto& [x, y] : {std::pair{0, 0}, {608, 0}, {0, 319}, {608, 319}, {0, 288}, {608, 32}})
    EXPECT_EQ(test::ReadRegion(rig.screen, x, y, 32, 30), tile) << x << "," << y;
  EXPECT_EQ(test::ReadRegion(rig.screen, 258, 40, 48, 32), ImageAlone(pictures, 0, 48, 32));
  EXPECT_EQ(test::ReadRegion(rig.screen, 306, 40, 48, 32), ImageAlone(pictures, 386, 48, 32));
  EXPECT_EQ(test::ReadRegion(rig.screen, 471, 80, 48, 32), ImageAlone(pictures, 9 * 386, 48, 32));
  EXPECT_EQ(test::ReadRegion(rig.screen, 450, 125, 48, 32), ImageAlone(pictures, 16 * 386, 48, 32));
  EXPECT_TRUE(CellsShow(rig.screen, 22, 5, std::string(24, ' ') + "PRESS [SPACE] TO CONTINUE "));
  for (int a = 0; a < 16; ++a)
    EXPECT_EQ(rig.screen.PaletteEntry(a), editor.ProgramPalette[a]);
  EXPECT_EQ(rig.screen.TextRows(), 43);
}

TEST_F(TitleTest, BorderCyclesTilesOneToElevenAQuarterSecondApart) {
  const IntArray tiles = DataImages("SWTITLE2.SW", 2905);
  std::vector<std::string> corners;
  std::vector<double> times;
  keyboard.answer = [&](int call) {
    corners.push_back(test::ReadRegion(rig.screen, 0, 0, 32, 30));
    times.push_back(rig.clock.now);
    // Twelve empty answers let the border move on twelve times; the thirteenth shows that a key
    // other than space ends the title too.
    return call == 13 ? std::string("x") : std::string();
  };
  std::string failed;
  ASSERT_TRUE(ShowTitleScreen(editor, failed));
  ASSERT_EQ(corners.size(), 13u);
  for (int i = 0; i < 13; ++i) {
    // The border goes from tile 11 back to tile 1 and never shows tile 0: step 10 gives 11, step
    // 11 gives 1 and step 12 gives 2.
    const int tile = i % 11 + 1;
    EXPECT_EQ(corners[static_cast<std::size_t>(i)], ImageAlone(tiles, 242 * tile, 32, 30)) << i;
  }
  for (std::size_t i = 1; i < times.size(); ++i) {
    EXPECT_GE(times[i] - times[i - 1], 0.25);
    EXPECT_LT(times[i] - times[i - 1], 0.32);
  }
}

TEST_F(TitleTest, TitleFileMissingEverywhereEndsInTheFatalExit) {
  std::filesystem::create_directories(rig.folder / "nodata");
  DosDisk bare({{'C', rig.folder}}, 'C', rig.folder / "nodata");
  // The first title file is put where the bare disk finds it, so that the second is the one that
  // fails and is named in the message.
  std::filesystem::copy_file(rig.disk->HostPath(rig.disk->StartupFileName("SWTITLE1.SW")).value(),
                             rig.folder / "SWTITLE1.SW");
  Services bareServices{rig.screen, keyboard, rig.mouse, rig.clock, rig.speaker, bare};
  Editor bareEditor(bareServices);
  EXPECT_EQ(RunStartup(bareEditor), 1);
  EXPECT_EQ(rig.screen.Mode(), ScreenMode::Text);
  EXPECT_TRUE(CellsShow(rig.screen, 1, 1, "ERROR - PROGRAM EXECUTION TERMINATED"));
  EXPECT_TRUE(CellsShow(rig.screen, 3, 1, "Program can't load file SWTITLE2.SW "));
  EXPECT_TRUE(CellsShow(rig.screen, 5, 1, "Press any key to return to DOS."));
}

TEST_F(TitleTest, PictureThatNeverFitsTheViewFailsTenTimesThenTheSecondFileIsNotTried) {
  const IntArray pictures = DataImages("SWTITLE1.SW", 6563);
  std::vector<uint8_t> bytes{0xFD, 0, 0, 0, 0, 0x44, 0x33};
  for (int i = 0; i < 6562; ++i) {
    // The first word of an image is its width. Picture 5 starts at 5 * 386 = 1930, and 49 there
    // makes it one pixel wider than the real 48, while the file still loads without an error.
    const int word = i == 5 * 386 ? 49 : static_cast<uint16_t>(pictures[i]);
    bytes.push_back(static_cast<uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<uint8_t>(word >> 8));
  }
  WriteFile("SWTITLE1.SW", bytes);
  bool boxShown = false;
  keyboard.answer = [&](int) {
    if (rig.screen.Mode() == ScreenMode::Graphics)
      boxShown = boxShown || CellsShow(rig.screen, 17, 26, " Bload Transfer Corrupt");
    return std::string(" ");
  };
  EXPECT_EQ(RunStartup(editor), 1);
  EXPECT_EQ(disk.loads, 10);
  EXPECT_TRUE(boxShown);
  for (const std::string& name : disk.found)
    EXPECT_EQ(name.find("SWTITLE2"), std::string::npos);
  EXPECT_TRUE(CellsShow(rig.screen, 3, 1, "Program can't load file SWTITLE1.SW "));
}

TEST_F(TitleTest, UnreadableTitleFileShowsEachLoadFailureInVisibleColors) {
  std::vector<uint8_t> bytes{0xFD, 0, 0, 0, 0, 0x44, 0x33};
  // The seven bytes above stay and 100 filler bytes follow, far fewer than the 13124 that the 17
  // pictures take.
  bytes.resize(107, 0x30);
  WriteFile("SWTITLE1.SW", bytes);
  int loadBoxes = 0;
  bool corruptBox = false;
  keyboard.answer = [&](int) {
    if (rig.screen.Mode() == ScreenMode::Graphics) {
      if (CellsShow(rig.screen, 17, 26, " Unknown Load Failure")) {
        // This counts key requests made while the box is up, so ten means ten boxes closed by one
        // key each.
        ++loadBoxes;
        // The box must be readable even though loading fails during the title: color 15 has to be
        // white and color 0 black at that moment.
        EXPECT_EQ(rig.screen.PaletteEntry(15), 63);
        EXPECT_EQ(rig.screen.PaletteEntry(0), 0);
      }
      corruptBox = corruptBox || CellsShow(rig.screen, 17, 26, " Bload Transfer Corrupt");
    }
    return std::string(" ");
  };
  EXPECT_EQ(RunStartup(editor), 1);
  EXPECT_EQ(loadBoxes, 10);
  EXPECT_TRUE(corruptBox);
  EXPECT_TRUE(CellsShow(rig.screen, 3, 1, "Program can't load file SWTITLE1.SW "));
}

}  // namespace
}  // namespace sw
