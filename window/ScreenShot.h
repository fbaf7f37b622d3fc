#pragma once

#include <filesystem>
#include <string>

#include "formats/Result.h"
#include "screen/Screen.h"

namespace sw {

// F12 in the window writes the screen as seen (the palette applied, without the mouse pointer) to
// a PNG file in the folder the editor started in, named SWSHOT01.PNG to SWSHOT99.PNG, never over
// a file that is there.

// The lowest-numbered of those names that no entry of `folder` has, in any case of letters; the
// reason when all 99 are taken or the folder cannot be read.
Result<std::filesystem::path, std::string> NextScreenShotName(const std::filesystem::path& folder);

// Writes the screen to the next free name and gives that name, or the reason it could not.
Result<std::filesystem::path, std::string> SaveScreenShot(const Screen& screen,
                                                          const std::filesystem::path& folder);

}  // namespace sw
