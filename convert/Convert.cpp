#include "convert/Convert.h"

#include <algorithm>
#include <filesystem>

#include "convert/BasicPrograms.h"
#include "convert/ConvertInfo.h"
#include "convert/ConvertInputs.h"
#include "convert/ConvertOptions.h"
#include "convert/ConvertOutputs.h"
#include "convert/GifFile.h"
#include "convert/ImportPicture.h"
#include "convert/Pictures.h"
#include "convert/ShrinkPicture.h"
#include "formats/MemoryImage.h"
#include "formats/SetFile.h"

namespace sw {

namespace fs = std::filesystem;

namespace {

// A sheet's rows hold as many frames as a page of the editor's storage area has across.
constexpr int kSheetColumns = 12;
// The largest PNG picture import reads.
constexpr std::size_t kMostPictureBytes = 64u << 20;

std::vector<uint8_t> Bytes(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path();
}

// A file's name up to its first dot, as the ".SET" of a frames file is named.
std::string Stem(const fs::path& file) {
  const std::string name = file.filename().string();
  return name.substr(0, name.find('.'));
}

// OUT.png for frame k of `count`: OUT-01.png, OUT-02.png and on.
fs::path Numbered(const fs::path& output, int k, int count) {
  return FolderOf(output) /
         (output.stem().string() + "-" + FrameNumber(k, count) + output.extension().string());
}

fs::path WithExtension(const fs::path& file, const std::string& extension) {
  fs::path changed = file;
  changed.replace_extension(extension);
  return changed;
}

Presentation PresentationOf(const ConvertOptions& options) {
  return {options.scale, options.aspect, options.transparent};
}

// Frames to export, the palette they are shown in, and every file they were read from.
struct ExportInput {
  FrameSource source;
  Palette palette;
  bool paletteGiven = false;  // by --palette
  std::vector<fs::path> inputs;
};

Outcome<ExportInput> LoadExportInput(const ConvertOptions& options) {
  const fs::path given = options.files[0];
  auto source = LoadFrames(given);
  if (!source) return source.Why();
  ExportInput input{std::move(source).Take(), {}, false, {given}};
  input.palette = input.source.palette;
  input.inputs.push_back(input.source.facts.file);
  if (input.source.facts.partner) input.inputs.push_back(*input.source.facts.partner);
  if (options.palette) {
    const auto palette = LoadPalette(*options.palette);
    if (!palette) return palette.Why();
    input.palette = *palette;
    input.paletteGiven = true;
    input.inputs.emplace_back(*options.palette);
  }
  return input;
}

Outcome<std::vector<uint8_t>> EncodedPng(const IndexedImage& image, const fs::path& output) {
  auto png = EncodePng(image);
  if (!png) return Problem{output.string(), "cannot be encoded: " + png.Why()};
  return std::move(png).Take();
}

int Columns(const ConvertOptions& options, int count) {
  return std::clamp(options.columns.value_or(kSheetColumns), 1, std::max(count, 1));
}

using Written = std::optional<Problem>;

Written ExportPng(const ConvertOptions& options, const ExportInput& input,
                  const HostWriteSeams& seams) {
  const fs::path output = options.files[1];
  const auto& frames = input.source.frames;
  const int count = static_cast<int>(frames.size());
  const bool numbered = input.source.facts.kind == FileKind::FramesFile;
  std::vector<HostFile> files;
  for (int k = 1; k <= count; ++k) {
    const FramePixels& frame = frames[static_cast<std::size_t>(k - 1)];
    const fs::path name = numbered ? Numbered(output, k, count) : output;
    auto png =
        EncodedPng(ShowFrame(frame, frame.Size(), input.palette, PresentationOf(options)), name);
    if (!png) return png.Why();
    files.push_back({name, std::move(png).Take()});
  }
  return WriteOutputs(files, input.inputs, options.force, seams);
}

Written ExportSheet(const ConvertOptions& options, const ExportInput& input,
                    const HostWriteSeams& seams, std::ostream& err) {
  const fs::path output = options.files[1];
  const auto& frames = input.source.frames;
  const Presentation presentation = PresentationOf(options);
  const Sheet sheet =
      MakeSheet(frames, input.source.cell, Columns(options, static_cast<int>(frames.size())),
                input.palette, presentation);
  auto png = EncodedPng(sheet.image, output);
  if (!png) return png.Why();
  const fs::path index = WithExtension(output, ".json");
  const std::string imageName = output.filename().string();
  const std::string frameName = Stem(input.source.facts.file);
  const std::string json = SheetIndex(sheet, imageName, frameName, presentation);
  Written written = WriteOutputs({{output, std::move(png).Take()}, {index, Bytes(json)}},
                                 input.inputs, options.force, seams);
  // JSON holds UTF-8 only; a name with other bytes is written changed, and the user is told.
  if (!written && (!IsUtf8(imageName) || !IsUtf8(frameName))) {
    err << "spritewerk-convert: " << ValidUtf8(index.string())
        << ": note: names that are not UTF-8 are written with U+FFFD in place of the bytes that "
           "are not\n";
  }
  return written;
}

Written ExportGif(const ConvertOptions& options, const ExportInput& input,
                  const HostWriteSeams& seams) {
  const fs::path output = options.files[1];
  std::vector<IndexedImage> shown;
  for (const FramePixels& frame : input.source.frames)
    shown.push_back(ShowFrame(frame, input.source.cell, input.palette, PresentationOf(options)));
  auto gif = EncodeGif(shown, options.delay);
  if (!gif) return Problem{output.string(), "cannot be encoded: " + gif.Why()};
  return WriteOutputs({{output, std::move(gif).Take()}}, input.inputs, options.force, seams);
}

Written ExportBasic(const ConvertOptions& options, const ExportInput& input,
                    const HostWriteSeams& seams) {
  const fs::path output = options.files[1];
  const FileFacts& facts = input.source.facts;
  const bool set = facts.kind == FileKind::FramesFile;
  if (set && !facts.partner) {
    return Problem{facts.file.string(),
                   "has no .SET beside it, which the program reads to learn its frames"};
  }
  BasicProgramFacts program;
  program.fileName = facts.file.filename().string();
  if (set) program.setName = facts.partner->filename().string();
  program.size = input.source.cell;
  program.count = facts.count;
  program.arraySize = facts.arraySize;
  program.fileElements = (facts.dataBytes + 1) / 2;
  if (!set || input.paletteGiven) program.palette = input.palette;
  program.delay = options.delay;
  if (options.embed) {
    // The frames as the editor would write them, each at its place in the frames file.
    const auto& frames = input.source.frames;
    IntArray words(static_cast<int>(frames.size()) * facts.arraySize);
    for (std::size_t k = 0; k < frames.size(); ++k)
      EncodeFrameImage(frames[k], words, static_cast<int>(k) * facts.arraySize);
    program.embedded = std::move(words);
    program.setPalette = input.source.palette;
  }
  std::vector<HostFile> files;
  if (options.dialect == BasicDialect::Qb64) {
    program.imageName = options.image.value_or(Stem(facts.file) + ".png");
    const fs::path image = FolderOf(output) / program.imageName;
    if (fs::path(program.imageName).has_parent_path() || program.imageName.empty()) {
      return Problem{program.imageName,
                     "is no plain file name; the picture goes beside the program"};
    }
    const Presentation presentation{1, false, options.transparent};
    const auto& frames = input.source.frames;
    program.columns = Columns(options, static_cast<int>(frames.size()));
    const IndexedImage picture =
        set ? MakeSheet(frames, input.source.cell, program.columns, input.palette, presentation)
                  .image
            : ShowFrame(frames.front(), input.source.cell, input.palette, presentation);
    auto png = EncodedPng(picture, image);
    if (!png) return png.Why();
    files.push_back({image, std::move(png).Take()});
  }
  auto text = MakeBasicProgram(program, options.dialect);
  if (!text) return Problem{facts.file.string(), text.Why().why};
  files.insert(files.begin(), HostFile{output, Bytes(*text)});
  return WriteOutputs(files, input.inputs, options.force, seams);
}

// The frames of a picture, taken back first from the enlargement --scale and --aspect name. A
// picture refused at its own size is told which of them would bring it back, when its size is
// one the converter's export gives.
Result<ImportedFrames, std::string> ImportEnlarged(const DecodedPng& picture,
                                                   const ConvertOptions& options,
                                                   const ImportRequest& request) {
  const Presentation enlargement{options.scale, options.aspect, std::nullopt};
  if (options.scale == 1 && !options.aspect) {
    auto imported = ImportPicture(picture, request);
    if (!imported) {
      const auto imports = [&](const DecodedPng& shrunk) {
        return ImportPicture(shrunk, request).Ok();
      };
      return imported.Why() + EnlargementHint(picture, options.grid, imports);
    }
    return imported;
  }
  const auto shrunk = ShrinkPicture(picture, enlargement, options.grid);
  if (!shrunk) return shrunk.Why();
  auto imported = ImportPicture(*shrunk, request);
  if (!imported) {
    return "taken back from " + std::to_string(picture.width) + " x " +
           std::to_string(picture.height) + " to " + std::to_string(shrunk->width) + " x " +
           std::to_string(shrunk->height) + ", " + imported.Why();
  }
  return imported;
}

// The most pixels a picture may have for its pixels to be decoded at all: as many cells as a sheet
// of frames holds (one frame without --grid), each a frame enlarged as the export would enlarge
// it, with a step of room past --scale so that a near miss is still told the sizes near it, or,
// when no enlargement is named, by the most the export makes, so that such a picture's refusal can
// still say which options would bring it back; twice as tall, which covers --aspect. Never more
// than 16 M pixels, some 80 MB decoded, whatever the picture's header claims.
long long MostImportPixels(const ConvertOptions& options) {
  constexpr long long kMostDecodedPixels = 1LL << 24;
  const FrameImageSize cell = options.grid.value_or(kMostFrameSize);
  const long long cells = options.grid ? MostSheetCells(cell) : 1;
  const long long scale =
      options.scale == 1 && !options.aspect ? kMostConvertScale : options.scale + 1;
  return std::min(cells * cell.width * cell.height * scale * scale * 2, kMostDecodedPixels);
}

Written Import(const ConvertOptions& options, const HostWriteSeams& seams) {
  const fs::path picture = options.files[0];
  const fs::path output = options.files[1];
  std::vector<fs::path> inputs{picture};
  ImportRequest request;
  request.grid = options.grid;
  request.count = options.count;
  request.transparent = options.transparent;
  if (options.palette) {
    const auto palette = LoadPalette(*options.palette);
    if (!palette) return palette.Why();
    request.reference = *palette;
    inputs.emplace_back(*options.palette);
  }
  const auto bytes = ReadWholeFile(picture, kMostPictureBytes);
  if (!bytes) return bytes.Why();
  // The header alone refuses a picture too large for any enlargement of what the import takes,
  // with the reason its size gives, before anything is allocated for its pixels.
  const auto header = ReadPngHeader(*bytes);
  if (!header) return Problem{picture.string(), "is not a PNG picture: " + header.Why()};
  const long long mostPixels = MostImportPixels(options);
  if (static_cast<long long>(header->width) * header->height > mostPixels) {
    const auto problem = CheckPictureSize(header->width, header->height, request);
    return Problem{picture.string(), problem.value_or("has more pixels than any picture it takes")};
  }
  const auto decoded = DecodePng(*bytes, mostPixels);
  if (!decoded) return Problem{picture.string(), "is not a PNG picture: " + decoded.Why()};
  const auto imported = ImportEnlarged(*decoded, options, request);
  if (!imported) return Problem{picture.string(), imported.Why()};

  std::vector<HostFile> files;
  if (options.grid || options.set) {
    const fs::path setFile = FolderOf(output) / SetNameFor(output.filename().string());
    if (SetNameFor(output.filename().string()) == output.filename().string()) {
      return Problem{output.string(), "would be the frames file and its .SET at once"};
    }
    const int arraySize = ImageArraySize(imported->size.width, imported->size.height);
    const int count = static_cast<int>(imported->frames.size());
    IntArray frames(count * arraySize);
    for (int k = 0; k < count; ++k)
      EncodeFrameImage(imported->frames[static_cast<std::size_t>(k)], frames, k * arraySize);
    const SetDescription set{count, imported->size.width, imported->size.height, arraySize,
                             imported->palette};
    files.push_back({output, EncodeMemoryImage(frames)});
    files.push_back({setFile, EncodeSetFile(set)});
  } else {
    files.push_back({output, EncodeMemoryImage(EncodeFrameImage(imported->frames.front()))});
    if (options.savePalette) {
      files.push_back({*options.savePalette, EncodePaletteFile(imported->palette)});
    }
  }
  return WriteOutputs(files, inputs, options.force, seams);
}

Written Info(const ConvertOptions& options, std::ostream& out) {
  const auto facts = IdentifyFile(options.files[0]);
  if (!facts) return facts.Why();
  out << DescribeFile(*facts);
  return std::nullopt;
}

Written Run(const ConvertOptions& options, std::ostream& out, std::ostream& err,
            const HostWriteSeams& seams) {
  if (options.command == ConvertCommand::Info) return Info(options, out);
  if (options.command == ConvertCommand::Import) return Import(options, seams);
  const auto input = LoadExportInput(options);
  if (!input) return input.Why();
  switch (options.command) {
    case ConvertCommand::Png:
      return ExportPng(options, *input, seams);
    case ConvertCommand::Sheet:
      return ExportSheet(options, *input, seams, err);
    case ConvertCommand::Gif:
      return ExportGif(options, *input, seams);
    case ConvertCommand::Basic:
      return ExportBasic(options, *input, seams);
    case ConvertCommand::Info:
    case ConvertCommand::Import:
      break;
  }
  return std::nullopt;
}

// The folder a named file lies in, "." for a plain name.
fs::path FolderOfName(const std::string& name) {
  const fs::path file(name);
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Writes of this program or of the editor that were stopped half way are put in order in the
// folder the run starts in and in every folder it names, before anything there is read or
// written: each name then holds its old file or its new one, and no hidden file is left.
void SettleFolders(const ConvertOptions& options) {
  std::vector<fs::path> folders{"."};
  std::vector<std::string> names = options.files;
  for (const auto& name : {options.palette, options.savePalette}) {
    if (name) names.push_back(*name);
  }
  for (const std::string& name : names)
    folders.push_back(FolderOfName(name));
  std::vector<fs::path> settled;
  for (const fs::path& folder : folders) {
    std::error_code error;
    const fs::path real = fs::weakly_canonical(folder, error);
    if (error || !fs::is_directory(real, error) ||
        std::find(settled.begin(), settled.end(), real) != settled.end()) {
      continue;
    }
    settled.push_back(real);
    SettleInterruptedWrites(real);
  }
}

}  // namespace

int RunConvert(const std::vector<std::string>& args, const std::string& version, std::ostream& out,
               std::ostream& err, const HostWriteSeams& seams) {
  const auto options = ParseConvertOptions(args);
  if (!options) {
    err << "spritewerk-convert: " << options.Why() << " (see --help)\n";
    return 2;
  }
  if (options->help) {
    out << ConvertHelp();
    return 0;
  }
  if (options->version) {
    out << "spritewerk-convert " << version << "\n";
    return 0;
  }
  SettleFolders(*options);
  const Written problem = Run(*options, out, err, seams);
  if (!problem) return 0;
  err << "spritewerk-convert: " << problem->file << ": " << problem->what << "\n";
  return 1;
}

}  // namespace sw
