#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/FrameImage.h"
#include "formats/PaletteFile.h"
#include "png/Png.h"

namespace sw {

// How frames are shown in a picture: each pixel `scale` times across and down, and with `aspect`
// as tall as the EGA shows it (its 640 x 350 screen on a 4:3 display, 480 / 350 times as tall as
// wide). A `transparent` attribute is stored transparent.
struct Presentation {
  int scale = 1;
  bool aspect = false;
  std::optional<int> transparent;
};

// Frame k of `count` as a name numbers it: 01, 02 and on, with as many digits as the count needs
// (at least two).
std::string FrameNumber(int k, int count);

int ShownWidth(int width, const Presentation& presentation);
int ShownHeight(int height, const Presentation& presentation);

// The 16 colours of a palette, entry a for attribute a, as 0xRRGGBB.
std::vector<uint32_t> PaletteColors(const Palette& palette);

// The frame at the top-left of a `cell`-sized picture of attributes, the rest of the cell the
// transparent attribute (or 0), shown as the presentation says.
IndexedImage ShowFrame(const FramePixels& frame, FrameImageSize cell, const Palette& palette,
                       const Presentation& presentation);

// Frames side by side, `columns` to a row, in one picture.
struct SheetCell {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
struct Sheet {
  IndexedImage image;
  int columns = 0;
  int rows = 0;
  std::vector<SheetCell> cells;  // cells[k] holds frame k + 1
};
// `columns` from 1; never more than there are frames.
Sheet MakeSheet(const std::vector<FramePixels>& frames, FrameImageSize cell, int columns,
                const Palette& palette, const Presentation& presentation);

// Whether the bytes are UTF-8 text; the same text with U+FFFD for each byte that is not part of
// a UTF-8 character.
bool IsUtf8(std::string_view text);
std::string ValidUtf8(std::string_view text);

// The sheet's index as JSON in the array form of the common texture-packer layout, which web
// game libraries read: a "frames" array (each with its "filename" and "frame" rectangle) and a
// "meta" object naming the image. Its strings are UTF-8, as JSON must be: names that are not have
// U+FFFD in place of their other bytes.
std::string SheetIndex(const Sheet& sheet, const std::string& imageName,
                       const std::string& frameName, const Presentation& presentation);

}  // namespace sw
