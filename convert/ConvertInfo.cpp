/*
 * Turns the facts IdentifyFile gathered about a file into the text that info prints. It reads no
 * file itself: DescribeFile builds the lines that kinds have in common first, then puts them in
 * the order that suits the kind, and the helpers above it word the numbers.
 */
#include "convert/ConvertInfo.h"

namespace sw {

namespace {

std::string PaletteText(const Palette& palette) {
  std::string text;
  for (std::size_t i = 0; i < palette.size(); ++i)
    text += (i == 0 ? "" : " ") + std::to_string(palette[i]);
  return text;
}

std::string Elements(int elements, int dataBytes, long long fileBytes) {
  return std::to_string(elements) + " (" + std::to_string(dataBytes) + " data bytes, " +
         std::to_string(fileBytes) + " bytes in all)";
}

// The spacing is told only for more than one frame, since a lone frame has no next one to be apart
// from.
std::string Frames(const FileFacts& facts) {
  return "  frame size: " + std::to_string(facts.size.width) + " x " +
         std::to_string(facts.size.height) + "\n  frames: " + std::to_string(facts.count) +
         (facts.count > 1 ? ", " + std::to_string(facts.arraySize) + " elements apart" : "") + "\n";
}

}  // namespace

std::string DescribeFile(const FileFacts& facts) {
  const std::string name = facts.file.string();
  // Halving drops an odd last byte, so 41 data bytes are told as 20 elements.
  const std::string elements =
      "  elements: " + Elements(facts.dataBytes / 2, facts.dataBytes, facts.fileBytes) + "\n";
  const std::string palette = facts.palette ? "  palette: " + PaletteText(*facts.palette) + "\n"
                                            : "  palette: none of its own (shown in the default " +
                                                  PaletteText(kDefaultPalette) + ")\n";
  switch (facts.kind) {
    case FileKind::FrameFile:
      return name + ": frame file\n" + Frames(facts) + elements + palette;
    case FileKind::FramesFile: {
      const std::string described =
          facts.partner ? "described by " + facts.partner->filename().string()
                        : "with no .SET beside it: frames of its first frame's size, back to back";
      return name + ": frames file, " + described + "\n" + Frames(facts) + elements + palette;
    }
    case FileKind::SetDescription: {
      const std::string frames = facts.partner
                                     ? "of the frames file " + facts.partner->filename().string()
                                     : "(no frames file beside it fits it)";
      // Starting with 2LL makes the whole product 64 bits wide, so a large count times a large
      // spacing cannot overflow int. Three frames 20 elements apart give 120 bytes, told as 60
      // elements.
      const long long framesBytes = 2LL * facts.count * facts.arraySize;
      return name + ": .SET description " + frames + "\n" + Frames(facts) + elements +
             "  its frames file: " + std::to_string(framesBytes / 2) + " elements (" +
             std::to_string(framesBytes) + " data bytes)\n" + palette;
    }
    case FileKind::PaletteFile:
      return name + ": .PAL palette\n" + elements + palette;
    case FileKind::PatternFile:
      return name + ": .PAT file of 48 fill patterns\n" + elements + palette;
  }
  // Reached only by a kind that no case names, since each case returns.
  return name + "\n";
}

}  // namespace sw
