/*
 * Checks how screen shots are named, written and titled. The file tests each work in a fresh
 * folder, fill it with marker files or real shots, and then look at the name given or the refusal,
 * since the next name depends on what the folder already holds. Written shots are read back as PNG
 * and compared with the screen's colours, while the scaled picture and the title are checked on
 * their returned values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "png/Png.h"
#include "screen/ScreenAsSeen.h"
#include "window/ScreenShot.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

class ScreenShotTest : public ::testing::Test {
 protected:
  ScreenShotTest() {
    std::random_device random;
    // The random number keeps two runs at the same time from sharing a folder, where the shots of
    // one would shift the numbers the other expects.
    folder_ = fs::temp_directory_path() / ("spritewerk-shots-" + std::to_string(random()));
    fs::create_directories(folder_);
  }
  ~ScreenShotTest() override {
    // With an error code remove_all reports a failure instead of throwing, which in a destructor
    // would end the whole test program.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  void Touch(const std::string& name) const { std::ofstream(folder_ / name) << "taken"; }

  fs::path folder_;
};

TEST_F(ScreenShotTest, TheFirstShotIsNumberOne) {
  const auto name = NextScreenShotName(folder_);
  ASSERT_TRUE(name);
  EXPECT_EQ(*name, folder_ / "SWSHOT01.PNG");
}

TEST_F(ScreenShotTest, TheLowestNumberNoFileHasInAnyCaseIsTaken) {
  // Numbers 1, 2 and 4 are taken, 2 by a lower-case name, so the answer is the gap at 3 and not 5,
  // one past the highest.
  Touch("SWSHOT01.PNG");
  Touch("swshot02.png");
  Touch("SWSHOT04.PNG");
  Touch("SWSHOT3.PNG");  // not a name of the series
  const auto name = NextScreenShotName(folder_);
  ASSERT_TRUE(name);
  EXPECT_EQ(*name, folder_ / "SWSHOT03.PNG");
}

TEST_F(ScreenShotTest, WhenAllNinetyNineAreTakenNoneIsWritten) {
  for (int number = 1; number <= 99; ++number) {
    char name[16];
    std::snprintf(name, sizeof name, "SWSHOT%02d.PNG", number);
    Touch(name);
  }
  EXPECT_FALSE(NextScreenShotName(folder_));
  Screen screen;
  const auto shot = SaveScreenShot(screen, folder_);
  ASSERT_FALSE(shot);
  EXPECT_EQ(shot.Why(), folder_.string() + ": SWSHOT01.PNG to SWSHOT99.PNG are all taken");
}

TEST_F(ScreenShotTest, AShotIsTheScreenAsSeenAndTheNextOneNeverReplacesIt) {
  Screen screen;
  // Attribute 1 gets a colour other than its default, so a shot that ignored the palette would
  // fail the check of the first pixel below.
  screen.SetPaletteEntry(1, 36);
  screen.SetPixel(10, 20, 1);
  const auto first = SaveScreenShot(screen, folder_);
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, folder_ / "SWSHOT01.PNG");
  // Set only after the first shot, so this pixel must still be black in the first file when both
  // are read back.
  screen.SetPixel(11, 20, 1);
  const auto second = SaveScreenShot(screen, folder_);
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, folder_ / "SWSHOT02.PNG");

  const auto image = ReadPng(*first);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, kScreenWidth);
  EXPECT_EQ(image->height, kScreenHeight);
  EXPECT_EQ(image->pixels[20 * kScreenWidth + 10], 0xFF0000u);  // both reds of colour 36
  EXPECT_EQ(image->pixels[20 * kScreenWidth + 11], 0x000000u);
  const auto later = ReadPng(*second);
  ASSERT_TRUE(later);
  EXPECT_EQ(later->pixels, ScreenAsSeen(screen));
}

TEST(ShownScreen, EachPixelIsTheScreenPixelItStandsForAsTheWindowShowsIt) {
  Screen screen;
  screen.SetPixel(1, 0, 15);
  screen.SetPixel(0, 1, 4);
  screen.SetPixel(639, 349, 2);
  // 640 x 480: columns one to one, rows stretched by 480 / 350 with nearest sampling, so window
  // row 1 still shows screen row 0 and row 2 shows row 1.
  const RgbImage shown = ShownScreen(screen, 640, 480);
  ASSERT_EQ(shown.pixels.size(), 640u * 480u);
  // With the palette untouched, attribute 15 shows EGA colour 63, whereas 4 and 2 show the colours
  // of the same number.
  const uint32_t white = Screen::EgaRgb(63);
  const uint32_t red = Screen::EgaRgb(4);
  EXPECT_EQ(shown.pixels[1], white);
  EXPECT_EQ(shown.pixels[640 + 1], white);
  EXPECT_EQ(shown.pixels[2 * 640], red);
  EXPECT_EQ(shown.pixels[2 * 640 + 1], 0u);
  EXPECT_EQ(shown.pixels.back(), Screen::EgaRgb(2));
  // Twice as large, every screen pixel is a sharp block with no colour between.
  const RgbImage twice = ShownScreen(screen, 1280, 960);
  // Window rows 0 to 2 show screen row 0, as 2 * 350 / 960 is still below 1, and row 3 is the
  // first to show screen row 1. Columns 2 and 3 both show screen column 1.
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
      EXPECT_EQ(twice.pixels[static_cast<std::size_t>(y * 1280 + x)], x >= 2 ? white : 0u);
    }
  }
  EXPECT_EQ(twice.pixels[3 * 1280], red);
}

TEST(ScreenShotTitle, NamesTheFileAndItsSizeOrWhyNoneWasWritten) {
  const Result<fs::path, std::string> written = fs::path("/home/me/Spritewerk/SWSHOT07.PNG");
  EXPECT_EQ(ScreenShotTitle(written, 1280, 960), "Spritewerk: SWSHOT07.PNG written, 1280 x 960");
  const Result<fs::path, std::string> refused = std::string("/x: disk full");
  EXPECT_EQ(ScreenShotTitle(refused, 640, 350), "Spritewerk: no screenshot: /x: disk full");
}

}  // namespace
}  // namespace sw
