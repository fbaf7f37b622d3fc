/*
 * Writes pictures of the screen as numbered PNG files without replacing one that exists. The
 * overload that takes a Screen makes a picture of it and passes it to the one that takes an
 * RgbImage, which encodes it, asks NextScreenShotName for a free name and writes the file.
 * Failures travel back as text in the Result, and ScreenShotTitle turns either outcome into a line
 * for the title.
 */
#include "window/ScreenShot.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

#include "formats/AtomicFile.h"
#include "platform/PictureLayout.h"
#include "png/Png.h"
#include "screen/ScreenAsSeen.h"

namespace sw {

namespace fs = std::filesystem;

namespace {

constexpr int kMostScreenShots = 99;

// SWSHOT01.PNG for 1: two digits, as an eight-letter name holds them.
std::string ScreenShotName(int number) {
  return "SWSHOT" + std::string(number < 10 ? "0" : "") + std::to_string(number) + ".PNG";
}

// The number in a name of the form SWSHOTnn.PNG, in any case; 0 for any other name.
int ScreenShotNumber(const std::string& name) {
  const std::string upper = [&] {
    std::string text = name;
    for (char& c : text)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  }();
  // Comparing with each generated name, instead of reading the digits, rejects near misses:
  // SWSHOT1.PNG and SWSHOT00.PNG both give 0.
  for (int number = 1; number <= kMostScreenShots; ++number) {
    if (upper == ScreenShotName(number)) return number;
  }
  return 0;
}

}  // namespace

Result<fs::path, std::string> NextScreenShotName(const fs::path& folder) {
  // Indexed by number. Entry 0 gathers the names that are not screenshots and is not looked at
  // again.
  std::array<bool, kMostScreenShots + 1> taken{};
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    taken[static_cast<std::size_t>(ScreenShotNumber(it->path().filename().string()))] = true;
  // A listing that broke off could have missed a taken name, so its partial result is not used.
  if (error) return folder.string() + ": " + error.message();
  // Gaps are filled first: with 01 and 03 present the answer is 02.
  for (int number = 1; number <= kMostScreenShots; ++number) {
    if (!taken[static_cast<std::size_t>(number)]) return folder / ScreenShotName(number);
  }
  return folder.string() + ": SWSHOT01.PNG to SWSHOT99.PNG are all taken";
}

RgbImage ShownScreen(const Screen& screen, int width, int height) {
  return RgbImage{width, height, ShownPixels(screen, width, height)};
}

Result<fs::path, std::string> SaveScreenShot(const Screen& screen, const fs::path& folder) {
  return SaveScreenShot(RgbImage{kScreenWidth, kScreenHeight, ScreenAsSeen(screen)}, folder);
}

std::string ScreenShotTitle(const Result<fs::path, std::string>& shot, int width, int height) {
  if (!shot) return "Spritewerk: no screenshot: " + shot.Why();
  return "Spritewerk: " + shot->filename().string() + " written, " + std::to_string(width) + " x " +
         std::to_string(height);
}

Result<fs::path, std::string> SaveScreenShot(const RgbImage& picture, const fs::path& folder) {
  auto png = EncodePng(picture);
  if (!png) return png.Why();
  // The picture is encoded once; each attempt below changes just the path.
  HostFile file{{}, std::move(png).Take()};
  // Another program may take the name between the look and the write; the write then refuses it
  // and the next free name is tried.
  for (int attempt = 0; attempt < kMostScreenShots; ++attempt) {
    const auto name = NextScreenShotName(folder);
    if (!name) return name.Why();
    file.path = *name;
    const auto failure = WriteHostFiles(std::span(&file, 1), HostWriteMode::CreateOnly);
    if (!failure) return *name;
    // A name that already exists is the one failure worth another attempt. Others, such as a write
    // error, would come back under the next name too, so they end the search.
    if (!failure->exists) return name->string() + ": " + failure->why;
  }
  return std::string("no free name for a screenshot in ") + folder.string();
}

}  // namespace sw
