#pragma once

#include <functional>
#include <optional>
#include <string>

#include "convert/Pictures.h"
#include "formats/FrameImage.h"
#include "formats/Result.h"
#include "png/Png.h"

namespace sw {

// Import of the converter's own enlarged pictures: a PNG made by `png` or `sheet` with --scale N
// (each frame pixel an N x N block) and --aspect (rows stretched as the EGA shows them) is taken
// back to one picture pixel per frame pixel, so it imports to the frames it was made from.

// The picture at one pixel a frame pixel. With `cell` (the --grid frame size) the picture is a
// sheet of cells each enlarged as export enlarges a frame of that size; without it the whole
// picture is one enlarged frame. Refused, with the reason, when the size is not one the
// enlargement gives, or when a block that stands for one frame pixel is not all one colour (the
// first such block, top to bottom and left to right, is named).
Result<DecodedPng, std::string> ShrinkPicture(const DecodedPng& picture,
                                              const Presentation& enlargement,
                                              const std::optional<FrameImageSize>& cell);

// For a picture that was refused at its own size: words that say which --scale and --aspect the
// converter's export would have made it with, when its size is such an export's (of a frame that
// fits, or with `cell` of cells of that size), every block is of one colour and the picture
// taken back `imports`; the largest such enlargement is named. Empty when there is none, and for
// a picture of one colour, which every enlargement fits.
std::string EnlargementHint(const DecodedPng& picture, const std::optional<FrameImageSize>& cell,
                            const std::function<bool(const DecodedPng&)>& imports);

}  // namespace sw
