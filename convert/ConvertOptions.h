#pragma once

#include <optional>
#include <string>
#include <vector>

#include "convert/BasicPrograms.h"
#include "formats/FrameImage.h"
#include "formats/Result.h"

namespace sw {

// The largest --scale: a pixel shown 16 times across and down.
constexpr int kMostConvertScale = 16;

enum class ConvertCommand { Info, Png, Sheet, Gif, Basic, Import };

// The command line of spritewerk-convert: a command, its files, and options.
struct ConvertOptions {
  bool help = false;
  bool version = false;
  ConvertCommand command = ConvertCommand::Info;
  std::vector<std::string> files;  // the input, then the output

  std::optional<std::string> palette;  // --palette FILE
  int scale = 1;                       // --scale N
  bool aspect = false;                 // --aspect
  std::optional<int> transparent;      // --transparent A
  std::optional<int> columns;          // --columns N
  int delay = 10;                      // --delay N, hundredths
  BasicDialect dialect = BasicDialect::QBasic;
  bool embed = false;                      // --embed
  std::optional<std::string> image;        // --image NAME.png
  std::optional<FrameImageSize> grid;      // --grid WxH
  std::optional<int> count;                // --count N
  bool set = false;                        // --set
  std::optional<std::string> savePalette;  // --save-palette FILE
  bool force = false;                      // --force
};

// The options, or the one line that says what is wrong with them.
Result<ConvertOptions, std::string> ParseConvertOptions(const std::vector<std::string>& args);

// What --help prints.
std::string ConvertHelp();

}  // namespace sw
