#pragma once

#include <filesystem>
#include <string>

#include "formats/Result.h"
#include "png/Png.h"
#include "screen/Screen.h"

namespace sw {

// F12 in the window writes the picture as the window shows it (the palette applied, at 4:3 and
// the window's size, with sharp pixels, without the mouse pointer and the help box), Shift+F12
// the 640 x 350 screen itself, to a PNG file in the folder the editor started in, named
// SWSHOT01.PNG to SWSHOT99.PNG, never over a file that is there.

// The lowest-numbered of those names that no entry of `folder` has, in any case of letters; the
// reason when all 99 are taken or the folder cannot be read.
Result<std::filesystem::path, std::string> NextScreenShotName(const std::filesystem::path& folder);

// The screen as seen, stretched to `width` x `height` with nearest sampling exactly as the window
// stretches it there: each pixel shows the screen pixel it stands for, none blended.
RgbImage ShownScreen(const Screen& screen, int width, int height);

// Writes the picture to the next free name and gives that name, or the reason it could not.
Result<std::filesystem::path, std::string> SaveScreenShot(const RgbImage& picture,
                                                          const std::filesystem::path& folder);
// The same with the screen as seen at its own 640 x 350.
Result<std::filesystem::path, std::string> SaveScreenShot(const Screen& screen,
                                                          const std::filesystem::path& folder);

// What the window's title says for a while after a shot: the name written and the picture's
// size, or why nothing was written.
std::string ScreenShotTitle(const Result<std::filesystem::path, std::string>& shot, int width,
                            int height);

}  // namespace sw
