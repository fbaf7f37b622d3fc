#include "convert/ImportPicture.h"

#include <algorithm>
#include <array>

#include "formats/EgaColors.h"
#include "formats/SetFile.h"

namespace sw {

namespace {

std::string SizeText(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

bool Opaque(uint32_t argb) {
  return (argb >> 24) >= 128;
}

// Attributes for every pixel of the picture, and the palette they are shown in.
struct Attributes {
  std::vector<uint8_t> pixels;
  Palette palette;
};

// The indices become the attributes only when each names an entry the palette has: a pixel
// naming entry 14 of a 14-entry palette has no colour, and is no attribute the picture gives.
Result<Attributes, std::string> FromIndices(const DecodedPng& picture,
                                            const ImportRequest& request) {
  for (uint8_t index : picture.indices) {
    if (index >= picture.palette.size()) {
      return "a pixel names palette entry " + std::to_string(index) + " of a palette of " +
             std::to_string(picture.palette.size()) + " entries";
    }
  }
  Attributes result{picture.indices, request.reference};
  for (std::size_t entry = 0; entry < picture.palette.size(); ++entry)
    result.palette[entry] = NearestEgaColor(picture.palette[entry] & 0xFFFFFF);
  return result;
}

Result<Attributes, std::string> FromColors(const DecodedPng& picture,
                                           const ImportRequest& request) {
  const int transparent = request.transparent.value_or(0);
  std::vector<int> colors(picture.argb.size(), -1);  // -1 for a transparent pixel
  std::vector<int> found;                            // in the order first met
  bool anyTransparent = false;
  std::array<bool, kEgaColors> seen{};
  for (std::size_t i = 0; i < picture.argb.size(); ++i) {
    if (!Opaque(picture.argb[i])) {
      anyTransparent = true;
      continue;
    }
    const int color = NearestEgaColor(picture.argb[i] & 0xFFFFFF);
    colors[i] = color;
    if (!seen[static_cast<std::size_t>(color)]) {
      seen[static_cast<std::size_t>(color)] = true;
      found.push_back(color);
    }
  }
  std::array<int, kEgaColors> attributeOf{};
  attributeOf.fill(-1);
  std::array<bool, 16> taken{};
  Palette palette = request.reference;
  // Transparent pixels share their attribute with the colour the reference gives it, if found.
  if (anyTransparent) taken[static_cast<std::size_t>(transparent)] = true;
  for (int color : found) {
    const auto at = std::find(palette.begin(), palette.end(), color);
    if (at == palette.end()) continue;
    const auto attribute = static_cast<std::size_t>(at - palette.begin());
    attributeOf[static_cast<std::size_t>(color)] = static_cast<int>(attribute);
    taken[attribute] = true;
  }
  int needed = static_cast<int>(std::count(taken.begin(), taken.end(), true));
  for (int color : found) {
    if (attributeOf[static_cast<std::size_t>(color)] < 0) ++needed;
  }
  if (needed > 16) {
    return "holds " + std::to_string(needed) +
           " colours (each pixel taken to the nearest EGA colour); a frame shows at most 16";
  }
  for (int color : found) {
    if (attributeOf[static_cast<std::size_t>(color)] >= 0) continue;
    const auto free =
        static_cast<std::size_t>(std::find(taken.begin(), taken.end(), false) - taken.begin());
    taken[free] = true;
    palette[free] = color;
    attributeOf[static_cast<std::size_t>(color)] = static_cast<int>(free);
  }
  Attributes result{std::vector<uint8_t>(picture.argb.size()), palette};
  for (std::size_t i = 0; i < colors.size(); ++i) {
    result.pixels[i] = static_cast<uint8_t>(
        colors[i] < 0 ? transparent : attributeOf[static_cast<std::size_t>(colors[i])]);
  }
  return result;
}

// The cells a request takes from a picture of a given size, once the size is known to be one it
// can take.
struct CellLayout {
  FrameImageSize cell;
  int columns = 0;
  int count = 0;
};

// The checks a picture's size alone decides, so that they run on the file's header before any
// pixel is read: a cell larger than a frame, a grid that does not divide the picture, a count it
// does not hold, frames that would not fit one integer array, or a sheet with more cells than
// one made of such frames can have.
Result<CellLayout, std::string> LayOutCells(int width, int height, const ImportRequest& request) {
  const std::string size = SizeText(width, height);
  const FrameImageSize cell = request.grid.value_or(FrameImageSize{width, height});
  const std::string what =
      request.grid ? "a cell of " + SizeText(cell.width, cell.height) : "a picture of " + size;
  if (cell.width > kMostFrameSize.width) {
    return what + " is wider than a frame's " + std::to_string(kMostFrameSize.width) + " pixels";
  }
  if (cell.height > kMostFrameSize.height) {
    return what + " is taller than a frame's " + std::to_string(kMostFrameSize.height) + " rows";
  }
  if (cell.width < 1 || cell.height < 1 || width % cell.width != 0 || height % cell.height != 0) {
    return "is " + size + ", which cells of " + SizeText(cell.width, cell.height) +
           " do not divide";
  }
  const int arraySize = ImageArraySize(cell.width, cell.height);
  const long long cells = static_cast<long long>(width / cell.width) * (height / cell.height);
  const long long mostCells = MostSheetCells(cell);
  if (cells > mostCells) {
    return "holds " + std::to_string(cells) + " cells of " + SizeText(cell.width, cell.height) +
           "; a sheet of frames of that size that fit one integer array has at most " +
           std::to_string(mostCells);
  }
  const int count = request.count.value_or(static_cast<int>(cells));
  if (count < 1 || count > cells) {
    return "holds " + std::to_string(cells) + " cells of " + SizeText(cell.width, cell.height) +
           ", not " + std::to_string(count);
  }
  const long long elements = static_cast<long long>(count) * arraySize;
  if (elements > kMostArrayElements) {
    return std::to_string(count) + " frames of " + SizeText(cell.width, cell.height) + " take " +
           std::to_string(elements) + " elements, more than one integer array holds (" +
           std::to_string(kMostArrayElements) + ")";
  }
  return CellLayout{cell, width / cell.width, count};
}

}  // namespace

long long MostSheetCells(FrameImageSize cell) {
  // Rows of frames end in a last row that may be all but one cell empty, so a sheet of n frames
  // has fewer than 2n cells.
  const long long frames = kMostArrayElements / ImageArraySize(cell.width, cell.height);
  return 2 * frames - 1;
}

std::optional<std::string> CheckPictureSize(int width, int height, const ImportRequest& request) {
  if (width < 1 || height < 1) return "has no pixels";
  const auto layout = LayOutCells(width, height, request);
  if (!layout) return layout.Why();
  return std::nullopt;
}

Result<ImportedFrames, std::string> ImportPicture(const DecodedPng& picture,
                                                  const ImportRequest& request) {
  const auto layout = LayOutCells(picture.width, picture.height, request);
  if (!layout) return layout.Why();
  const FrameImageSize cell = layout->cell;
  const int columns = layout->columns;
  const int count = layout->count;

  // The cells taken, one below the other; cells left out have no say in the colours.
  DecodedPng strip;
  strip.width = cell.width;
  strip.height = count * cell.height;
  strip.indexed = picture.indexed;
  strip.palette = picture.palette;
  for (int k = 0; k < count; ++k) {
    const int left = k % columns * cell.width;
    const int top = k / columns * cell.height;
    for (int y = top; y < top + cell.height; ++y) {
      const std::size_t start = static_cast<std::size_t>(y) * picture.width + left;
      strip.argb.insert(strip.argb.end(), picture.argb.begin() + start,
                        picture.argb.begin() + start + cell.width);
      if (picture.indexed) {
        strip.indices.insert(strip.indices.end(), picture.indices.begin() + start,
                             picture.indices.begin() + start + cell.width);
      }
    }
  }
  auto mapped = strip.indexed && strip.palette.size() <= 16 ? FromIndices(strip, request)
                                                            : FromColors(strip, request);
  if (!mapped) return mapped.Why();
  Attributes attributes = std::move(mapped).Take();

  ImportedFrames imported{cell, {}, attributes.palette};
  const std::size_t framePixels = static_cast<std::size_t>(cell.width) * cell.height;
  for (int k = 0; k < count; ++k) {
    const auto first = attributes.pixels.begin() + static_cast<std::ptrdiff_t>(k * framePixels);
    imported.frames.emplace_back(
        cell.width, cell.height,
        std::vector<uint8_t>(first, first + static_cast<std::ptrdiff_t>(framePixels)));
  }
  return imported;
}

Result<ImportedFrames, std::string> ImportPng(std::span<const uint8_t> bytes,
                                              const ImportRequest& request) {
  const auto header = ReadPngHeader(bytes);
  if (!header) return "is not a PNG picture: " + header.Why();
  if (auto problem = CheckPictureSize(header->width, header->height, request)) return *problem;
  const auto decoded = DecodePng(bytes, static_cast<long long>(header->width) * header->height);
  if (!decoded) return "is not a PNG picture: " + decoded.Why();
  return ImportPicture(*decoded, request);
}

}  // namespace sw
