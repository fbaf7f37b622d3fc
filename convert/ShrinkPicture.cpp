#include "convert/ShrinkPicture.h"

#include <functional>
#include <vector>

namespace sw {

namespace {

constexpr int kMostScale = 16;

std::string SizeText(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

std::string PointText(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The options as they are typed: "--scale 4 --aspect", "--scale 2", "--aspect".
std::string OptionsText(const Presentation& enlargement) {
  std::string text;
  if (enlargement.scale > 1) text = "--scale " + std::to_string(enlargement.scale);
  if (enlargement.aspect) text += std::string(text.empty() ? "" : " ") + "--aspect";
  return text;
}

// How an enlarged picture divides into cells, each the enlargement of one frame.
struct Layout {
  FrameImageSize cell;  // in frame pixels
  int shownWidth = 0;   // a cell in picture pixels
  int shownHeight = 0;
  int columns = 0;
  int rows = 0;
};

Result<Layout, std::string> LayoutOf(const DecodedPng& picture, const Presentation& enlargement,
                                     const std::optional<FrameImageSize>& cell) {
  const std::string size = SizeText(picture.width, picture.height);
  const std::string options = OptionsText(enlargement);
  const int scale = enlargement.scale;
  if (cell) {
    Layout layout{*cell, ShownWidth(cell->width, enlargement),
                  ShownHeight(cell->height, enlargement), 0, 0};
    if (picture.width % layout.shownWidth != 0 || picture.height % layout.shownHeight != 0) {
      return "is " + size + ", which cells of " + SizeText(cell->width, cell->height) +
             " shown with " + options + " (" + SizeText(layout.shownWidth, layout.shownHeight) +
             ") do not divide";
    }
    layout.columns = picture.width / layout.shownWidth;
    layout.rows = picture.height / layout.shownHeight;
    return layout;
  }
  if (picture.width % scale != 0) {
    return "is " + size + ", whose width " + options + " gives no frame: it is no multiple of " +
           std::to_string(scale);
  }
  // Each row more of a frame adds more than one picture row, so one height at most fits.
  int height = 1;
  while (ShownHeight(height, enlargement) < picture.height)
    ++height;
  if (ShownHeight(height, enlargement) != picture.height) {
    if (!enlargement.aspect) {
      return "is " + size + ", whose height " + options + " gives no frame: it is no multiple of " +
             std::to_string(scale);
    }
    std::string between;
    if (height > 1) {
      between = std::to_string(ShownHeight(height - 1, enlargement)) + " for " +
                std::to_string(height - 1) + (height - 1 == 1 ? " row" : " rows") + ", ";
    }
    return "is " + size + ", whose height " + options + " gives no frame (" + between +
           std::to_string(ShownHeight(height, enlargement)) + " for " + std::to_string(height) +
           (height == 1 ? " row)" : " rows)");
  }
  return Layout{{picture.width / scale, height}, picture.width, picture.height, 1, 1};
}

// Whether two pixels are one colour, as import would tell them apart: by index in a palette
// picture whose indices become the attributes, else by colour, every transparent pixel alike.
struct ColorKey {
  const DecodedPng& picture;
  bool byIndex;
  uint64_t operator()(std::size_t at) const {
    if (byIndex) return picture.indices[at];
    const uint32_t argb = picture.argb[at];
    return (argb >> 24) < 128 ? uint64_t{1} << 32 : argb;
  }
};

Result<DecodedPng, std::string> Shrink(const DecodedPng& picture, const Presentation& enlargement,
                                       const Layout& layout) {
  const int scale = enlargement.scale;
  const FrameImageSize cell = layout.cell;
  // The picture rows of a cell that show frame row y: export gives each shown row the frame row
  // its middle lies in.
  std::vector<int> firstRow(static_cast<std::size_t>(cell.height), -1);
  std::vector<int> lastRow(static_cast<std::size_t>(cell.height), -1);
  for (int shown = 0; shown < layout.shownHeight; ++shown) {
    const auto row =
        static_cast<std::size_t>((2LL * shown + 1) * cell.height / (2LL * layout.shownHeight));
    if (firstRow[row] < 0) firstRow[row] = shown;
    lastRow[row] = shown;
  }

  DecodedPng shrunk;
  shrunk.width = layout.columns * cell.width;
  shrunk.height = layout.rows * cell.height;
  shrunk.indexed = picture.indexed;
  shrunk.palette = picture.palette;
  const ColorKey key{picture, picture.indexed && picture.palette.size() <= 16};
  for (int y = 0; y < shrunk.height; ++y) {
    const auto row = static_cast<std::size_t>(y % cell.height);
    const int top = y / cell.height * layout.shownHeight + firstRow[row];
    const int bottom = y / cell.height * layout.shownHeight + lastRow[row];
    for (int x = 0; x < shrunk.width; ++x) {
      const int left = x / cell.width * layout.shownWidth + x % cell.width * scale;
      const std::size_t corner = static_cast<std::size_t>(top) * picture.width + left;
      const uint64_t color = key(corner);
      for (int py = top; py <= bottom; ++py) {
        for (int px = left; px < left + scale; ++px) {
          if (key(static_cast<std::size_t>(py) * picture.width + px) == color) continue;
          return "its " + SizeText(scale, bottom - top + 1) + " block at " + PointText(left, top) +
                 ", which stands for frame pixel " + PointText(x % cell.width, y % cell.height) +
                 ", is not all one colour: " + PointText(px, py) + " differs";
        }
      }
      shrunk.argb.push_back(picture.argb[corner]);
      if (picture.indexed) shrunk.indices.push_back(picture.indices[corner]);
    }
  }
  return shrunk;
}

}  // namespace

Result<DecodedPng, std::string> ShrinkPicture(const DecodedPng& picture,
                                              const Presentation& enlargement,
                                              const std::optional<FrameImageSize>& cell) {
  const auto layout = LayoutOf(picture, enlargement, cell);
  if (!layout) return layout.Why();
  return Shrink(picture, enlargement, *layout);
}

std::string EnlargementHint(const DecodedPng& picture, const std::optional<FrameImageSize>& cell,
                            const std::function<bool(const DecodedPng&)>& imports) {
  // A picture of one colour has the blocks of every enlargement, and says nothing of any.
  const ColorKey key{picture, picture.indexed && picture.palette.size() <= 16};
  bool colors = false;
  for (std::size_t at = 1; at < picture.argb.size() && !colors; ++at)
    colors = key(at) != key(0);
  if (!colors) return {};
  // A larger enlargement whose blocks are all of one colour is the stronger sign, so the largest
  // is named.
  for (int scale = kMostScale; scale >= 1; --scale) {
    for (const bool aspect : {true, false}) {
      const Presentation enlargement{scale, aspect, std::nullopt};
      if (scale == 1 && !aspect) continue;
      const auto layout = LayoutOf(picture, enlargement, cell);
      if (!layout) continue;
      const FrameImageSize frame = layout->cell;
      if (frame.width > kMostFrameSize.width || frame.height > kMostFrameSize.height) continue;
      const auto shrunk = Shrink(picture, enlargement, *layout);
      if (!shrunk || !imports(*shrunk)) continue;
      const std::string options = OptionsText(enlargement);
      return "; its size is what " +
             (cell ? "sheet " + options + " gives cells of " : "png " + options + " gives a ") +
             SizeText(frame.width, frame.height) + (cell ? "" : " frame") + ": add " + options;
    }
  }
  return {};
}

}  // namespace sw
