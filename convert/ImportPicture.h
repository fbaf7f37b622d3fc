#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formats/FrameImage.h"
#include "formats/PaletteFile.h"
#include "formats/Result.h"
#include "png/Png.h"

namespace sw {

// How a picture becomes frames.
struct ImportRequest {
  std::optional<FrameImageSize> grid;   // cut into cells of this size, row by row; else one frame
  std::optional<int> count;             // only the first cells; else all of them
  std::optional<int> transparent;       // the attribute transparent pixels take; else 0
  Palette reference = kDefaultPalette;  // colours found in it keep its attributes
};

struct ImportedFrames {
  FrameImageSize size;
  std::vector<FramePixels> frames;
  Palette palette;
};

// The frames a picture holds. A palette picture of at most 16 entries keeps its indices as the
// attributes, and its entries, each taken to the nearest EGA colour, as the palette. Any other
// picture has each pixel taken to the nearest of the 64 EGA colours (a pixel less than half
// opaque is transparent); a colour of the reference palette keeps its attribute there, the others
// take the attributes left free, in the order they are first met. Refused, with the reason, when
// the picture or a cell is larger than a frame, the grid does not divide it, the frames would not
// fit one integer array, or it holds more than 16 colours.
Result<ImportedFrames, std::string> ImportPicture(const DecodedPng& picture,
                                                  const ImportRequest& request);

// The most cells a sheet of frames of this size can hold: the frames one integer array takes,
// laid out in rows whose last may be nearly empty.
long long MostSheetCells(FrameImageSize cell);

// The refusal ImportPicture would give a picture of this size for its size alone, or nothing.
std::optional<std::string> CheckPictureSize(int width, int height, const ImportRequest& request);

// A PNG file's bytes imported: its size is checked from the header before a pixel is decoded,
// so a file that declares a huge picture is refused without the memory it would need.
Result<ImportedFrames, std::string> ImportPng(std::span<const uint8_t> bytes,
                                              const ImportRequest& request);

}  // namespace sw
