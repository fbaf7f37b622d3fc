/*
 * Runs the script commands snap and dump on a screen drawn by the test and reads back the files
 * they write. Each test draws on screen_, hands Run one line of script, then opens the result in
 * folder_, a temporary folder that also serves as the script's drive C. The snap is checked as
 * colours after the palette, the dump as plain attributes followed by the palette.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "headless/HeadlessDriver.h"
#include "png/Png.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

class HeadlessSnapTest : public testing::Test {
 protected:
  HeadlessSnapTest() {
    std::random_device random;
    folder_ = fs::temp_directory_path() / ("spritewerk-snap-" + std::to_string(random()));
    fs::create_directories(folder_);
  }
  ~HeadlessSnapTest() override {
    // The error_code overload reports a failure instead of throwing, which in a destructor would
    // end the whole test program.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // Runs a script of checks on the screen as it is now.
  int Run(std::string_view text) {
    std::string error;
    auto script = ParseScript(text, error);
    EXPECT_TRUE(script) << error;
    DosDisk disk({{'C', folder_}}, 'C', folder_);
    int status = -1;
    HeadlessDriver driver(std::move(*script), "snap.sws", screen_, disk,
                          {folder_, folder_, folder_}, 600, [&](int end) { status = end; });
    // The script moves on as the driver is asked for keys, and its end reaches status through the
    // callback. Ten polls bound the wait, so a script that does not end gives back -1 instead of
    // hanging the test.
    for (int poll = 0; poll < 10 && status < 0; ++poll)
      driver.ReadKey();
    return status;
  }

  std::vector<uint8_t> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path folder_;
  Screen screen_;
};

TEST_F(HeadlessSnapTest, SnapIsThePaletteAppliedScreenAsAPng) {
  screen_.SetPaletteEntry(0, 1);   // blue
  screen_.SetPaletteEntry(3, 36);  // bright red: red at two thirds plus red at one third
  screen_.SetPaletteEntry(9, 20);  // brown-ish: red at two thirds, green at one third
  screen_.SetPixel(0, 0, 3);
  screen_.SetPixel(639, 349, 9);
  screen_.SetPixel(320, 100, 15);
  ASSERT_EQ(Run("snap shot.png\n"), kScriptPassed);

  const std::vector<uint8_t> bytes = Bytes(folder_ / "shot.png");
  ASSERT_GE(bytes.size(), 8u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
            (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  const auto image = ReadPng(folder_ / "shot.png");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 640);
  EXPECT_EQ(image->height, 350);
  auto at = [&](int x, int y) { return image->pixels[static_cast<std::size_t>(y * 640 + x)]; };
  EXPECT_EQ(at(0, 0), 0xFF0000u);
  EXPECT_EQ(at(639, 349), 0xAA5500u);
  EXPECT_EQ(at(320, 100), Screen::EgaRgb(screen_.PaletteEntry(15)));
  // Nothing was drawn here, so the pixel keeps attribute 0 and shows entry 0, which was set to
  // blue.
  EXPECT_EQ(at(1, 0), 0x0000AAu);
}

TEST_F(HeadlessSnapTest, DumpIsTheAttributesRowByRowThenThePalette) {
  std::array<int, 16> palette{};
  for (int a = 0; a < 16; ++a)
    palette[static_cast<std::size_t>(a)] = 63 - a;
  screen_.ApplyPalette(palette);
  screen_.SetPixel(2, 0, 7);
  screen_.SetPixel(0, 1, 12);
  screen_.SetPixel(639, 349, 15);
  ASSERT_EQ(Run("dump screen.dmp\n"), kScriptPassed);

  const std::vector<uint8_t> bytes = Bytes(folder_ / "screen.dmp");
  ASSERT_EQ(bytes.size(), 640u * 350u + 16u);
  EXPECT_EQ(bytes[2], 7);
  // Each pixel takes one byte at y * 640 + x, so (0, 1) is byte 640 and (639, 349) is byte 223999,
  // the last before the palette.
  EXPECT_EQ(bytes[640], 12);
  EXPECT_EQ(bytes[640 * 350 - 1], 15);
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 16, bytes.end()),
            (std::vector<uint8_t>{63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48}));
}

TEST_F(HeadlessSnapTest, ASnapThatCannotBeWrittenIsAScriptError) {
  EXPECT_EQ(Run("snap nofolder/shot.png\n"), kBadScript);
}

}  // namespace
}  // namespace sw
