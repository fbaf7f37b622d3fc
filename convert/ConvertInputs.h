#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "convert/Problem.h"
#include "formats/FrameImage.h"
#include "formats/MemoryImage.h"
#include "formats/PaletteFile.h"
#include "formats/SetFile.h"

namespace sw {

// The editor's files as the converter meets them.
enum class FileKind {
  FrameFile,       // one FrameImage of at most 48 x 32
  SetDescription,  // a ".SET" file
  FramesFile,      // FrameImages back to back, described by a ".SET" or spaced by their own size
  PaletteFile,     // a ".PAL" file
  PatternFile,     // a ".PAT" file
};

// What a file is, with what info tells about it.
struct FileFacts {
  FileKind kind = FileKind::FrameFile;
  std::filesystem::path file;
  int dataBytes = 0;  // the header's length field
  long long fileBytes = 0;
  // Frame files and frames files: the frame size, the number of frames and the elements from one
  // frame's start to the next. A ".SET" file: the same, as it describes them.
  FrameImageSize size;
  int count = 0;
  int arraySize = 0;
  // The palette a ".SET", ".PAL" or ".PAT" file holds, or a frames file's ".SET".
  std::optional<Palette> palette;
  // A frames file's ".SET", when one beside it describes it; a ".SET" file's frames file, when
  // exactly one beside it fits it.
  std::optional<std::filesystem::path> partner;
};

// A whole file of at most `mostBytes` bytes, or why it cannot be read.
Outcome<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& file,
                                            std::size_t mostBytes);

// The name of the ".SET" file that describes a frames file: its name up to the first ".", then
// ".SET" (WALK.FRM and WALK both give WALK.SET).
std::string SetNameFor(const std::string& framesName);

// The file as a memory-image file the converter knows, or why it is none of them.
Outcome<FileFacts> IdentifyFile(const std::filesystem::path& file);

// Frames to export, with the palette to show them in.
struct FrameSource {
  FileFacts facts;      // of the frame file or the frames file
  FrameImageSize cell;  // the frame size: a set's own, or the frame's
  std::vector<FramePixels> frames;
  Palette palette = kDefaultPalette;  // the set's, or the default for a frame file
  bool paletteFromFile = false;       // a ".SET" gave it
};

// The frames of a frame file, a frames file, or the frames file a ".SET" describes; refused when
// the file holds no frames or a frame cannot be drawn.
Outcome<FrameSource> LoadFrames(const std::filesystem::path& file);

// The palette of a ".PAL", ".PAT" or ".SET" file.
Outcome<Palette> LoadPalette(const std::filesystem::path& file);

}  // namespace sw
