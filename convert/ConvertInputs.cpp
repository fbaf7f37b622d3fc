/*
 * Reads files from the host, decides by length and content which of the editor's layouts each one
 * holds, and hands on its facts, frames or palette. IdentifyFile is the centre: it reads the
 * bytes, checks the memory-image header, then tries the layouts in a fixed order and takes the
 * first that fits. LoadFrames and LoadPalette start from its answer, and LoadFrames reads the file
 * a second time for its pixels. A frames file and its ".SET" find each other by name in the same
 * folder, whichever of the two was given. Failures travel up as a Problem with the file's name and
 * the reason.
 */
#include "convert/ConvertInputs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <span>

#include "formats/PatternFile.h"

namespace sw {

namespace fs = std::filesystem;

namespace {

// The cast to unsigned char is needed because toupper is undefined for negative values, which
// bytes above 127 are where char is signed.
std::string Upper(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Names are compared without case, as DOS treats them, so ship.set is found for SHIP.DAT on a host
// that tells the two cases apart.
bool SameName(const std::string& a, const std::string& b) {
  return Upper(a) == Upper(b);
}

// A byte takes four characters and the closing null, as 10 gives 0x0A, and snprintf cuts anything
// that would overrun the buffer.
std::string Hex(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", value);
  return text;
}

bool IsPalette(const Palette& palette) {
  return std::all_of(palette.begin(), palette.end(),
                     [](int color) { return color >= 0 && color <= 63; });
}

// Run this before ImageArraySize on numbers taken from a file: they can be as large as 65535 until
// it has passed.
bool IsFrameSize(FrameImageSize size) {
  return size.width >= 1 && size.width <= kMostFrameSize.width && size.height >= 1 &&
         size.height <= kMostFrameSize.height;
}

// A file's bytes, up to `limit`, or why it cannot be read.
Outcome<std::vector<uint8_t>> ReadBytes(const fs::path& file, std::size_t limit) {
  const std::string name = file.string();
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  // Tested before `error`, because a missing file may set that too and would then get the general
  // message.
  if (status.type() == fs::file_type::not_found) return Problem{name, "does not exist"};
  if (error) return Problem{name, "cannot be read: " + error.message()};
  if (status.type() == fs::file_type::directory) return Problem{name, "is a folder, not a file"};
  // A pipe or a device has no size to go by and could keep the read waiting.
  if (status.type() != fs::file_type::regular) return Problem{name, "is not a plain file"};
  std::ifstream in(file, std::ios::binary);
  if (!in) return Problem{name, "cannot be opened"};
  // A file that grows while it is read is read only as far as the size it had, plus one byte.
  const auto size = fs::file_size(file, error);
  // On failure file_size gives the largest value there is, and adding one would wrap to an empty
  // buffer, so the limit is used instead. A 47-byte file gets a 48-byte buffer when the limit
  // allows it.
  std::vector<uint8_t> bytes(error ? limit : std::min<std::size_t>(limit, size + 1));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The buffer is usually longer than the file, so the read ends early and sets the fail and end
  // flags. That is no error here: only bad() is, and gcount tells how many bytes came. An empty
  // file gives an empty vector.
  if (in.bad()) return Problem{name, "cannot be read"};
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// No memory-image file is longer than kMostMemoryImageFileBytes, so one byte more is enough to
// tell a longer file.
Outcome<std::vector<uint8_t>> ReadFileBytes(const fs::path& file) {
  return ReadBytes(file, static_cast<std::size_t>(kMostMemoryImageFileBytes) + 1);
}

// The header of a memory-image file whose data is all there, or why the bytes are not that.
Outcome<MemoryImageHeader> CheckMemoryImage(const std::string& name,
                                            std::span<const uint8_t> bytes) {
  static constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Must come first, since the signature test below reads bytes[0].
  if (bytes.empty()) return Problem{name, "is empty, not a memory-image file"};
  // The size test keeps the comparison from running past the end of a short file. A PNG would fail
  // the signature test anyway; it is picked out so that the user is pointed to import.
  if (bytes.size() >= sizeof kPngSignature &&
      std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin())) {
    return Problem{name, "is a PNG picture, not a memory-image file (import reads it)"};
  }
  if (bytes[0] != kMemoryImageSignature) {
    return Problem{name, "is not a memory-image file: it begins with byte " + Hex(bytes[0]) +
                             ", not " + Hex(kMemoryImageSignature)};
  }
  const auto header = DecodeMemoryImageHeader(bytes);
  if (!header) {
    return Problem{name, "is not a memory-image file: it ends inside the 7-byte header"};
  }
  const std::size_t held = bytes.size() - kMemoryImageHeaderBytes;
  // ReadFileBytes asks for one byte more than the longest file, and that extra byte is what trips
  // this test.
  if (held > static_cast<std::size_t>(kMostMemoryImageLength)) {
    return Problem{name, "is not a memory-image file: it is longer than any (" +
                             std::to_string(kMostMemoryImageFileBytes) + " bytes)"};
  }
  // Only too few bytes are refused. Bytes after the promised data pass, and the header's length,
  // not the file's, says where the data ends.
  if (held < header->length) {
    return Problem{name, "is truncated: its header promises " + std::to_string(header->length) +
                             " data bytes, the file holds " + std::to_string(held)};
  }
  return *header;
}

// The length is rounded up, so an odd last byte still gets an element: 41 data bytes need 21.
IntArray DataWords(std::span<const uint8_t> bytes, int length) {
  IntArray words((length + 1) / 2);
  PlaceMemoryImage(bytes, words, 0);
  return words;
}

// The entry of `folder` called `name`, exactly or else in another case of letters.
std::optional<fs::path> EntryNamed(const fs::path& folder, const std::string& name) {
  std::error_code error;
  // An exact match wins without a look through the folder, so other spellings matter only when the
  // name as asked is not there.
  if (fs::is_regular_file(folder / name, error)) return folder / name;
  std::optional<fs::path> found;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().string();
    // Kept apart from `error`, which ends the loop: one entry that cannot be examined is passed
    // over and the search goes on.
    std::error_code unreadable;
    // Folders are listed in no set order, so among several spellings the first in byte order is
    // taken, to give the same answer on each run: Ship.set is chosen over ship.set.
    if (SameName(entry, name) && it->is_regular_file(unreadable) &&
        (!found || entry < found->filename().string())) {
      found = it->path();
    }
  }
  return found;
}

// A plain name gives "." and not an empty path, because the folder is opened for listing and an
// empty path names none.
fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Why a ".SET" description cannot describe frames the converter can show; nothing when it can.
std::optional<std::string> SetFault(const SetDescription& set) {
  // Each reason continues a sentence that the caller begins with "it". The size is checked first
  // because ImageArraySize below is given the same width and height.
  if (!IsFrameSize({set.width, set.height})) {
    return "describes frames of " + std::to_string(set.width) + " x " + std::to_string(set.height) +
           ", not 1-48 x 1-32";
  }
  if (set.count < 1) return "describes " + std::to_string(set.count) + " frames";
  // A wider spacing is accepted and leaves unused elements between frames. A frame of 8 x 9 takes
  // 20 elements, so a spacing of 24 passes and 19 would make frames overlap.
  if (set.arraySize < ImageArraySize(set.width, set.height)) {
    return "spaces its frames " + std::to_string(set.arraySize) + " elements apart, fewer than a " +
           std::to_string(set.width) + " x " + std::to_string(set.height) + " frame takes (" +
           std::to_string(ImageArraySize(set.width, set.height)) + ")";
  }
  // Size, count and spacing have passed by now, so what this finds is told as a total too large
  // for one array.
  if (CheckSetDescription(set)) {
    return "describes " + std::to_string(set.count) + " frames of " +
           std::to_string(set.arraySize) + " elements, more than one integer array holds (" +
           std::to_string(kMostArrayElements) + ")";
  }
  if (!IsPalette(set.palette)) return "holds a palette entry outside the EGA colours 0-63";
  return std::nullopt;
}

// A ".SET" file that can describe frames, read from the host.
std::optional<SetDescription> ReadSet(const fs::path& file) {
  // Whatever is wrong with the file, the answer is the same as for no file at all. IdentifyFile
  // then treats the frames file as having no ".SET" beside it.
  const auto bytes = ReadFileBytes(file);
  if (!bytes) return std::nullopt;
  const auto set = DecodeSetFile(*bytes);
  if (!set || SetFault(*set)) return std::nullopt;
  return *set;
}

// The data length a file's header gives, when it is a whole memory-image file.
std::optional<int> DataLengthOf(const fs::path& file) {
  const auto bytes = ReadFileBytes(file);
  if (!bytes) return std::nullopt;
  const auto header = CheckMemoryImage(file.string(), *bytes);
  if (!header) return std::nullopt;
  return header->length;
}

// The one frames file beside a ".SET" whose name gives that ".SET" and whose length fits it.
std::optional<fs::path> FramesFileFor(const fs::path& setFile, const SetDescription& set) {
  const std::string setName = setFile.filename().string();
  std::vector<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator it(FolderOf(setFile), error), end; !error && it != end;
       it.increment(error)) {
    const std::string entry = it->path().filename().string();
    // The ".SET" would match its own name, so it is left out first. SHIP.DAT and SHIP.FRM both
    // lead to SHIP.SET and go on to the length test.
    if (SameName(entry, setName) || !SameName(SetNameFor(entry), setName)) continue;
    std::error_code unreadable;
    if (!it->is_regular_file(unreadable)) continue;
    // A file that is no whole memory image gives an empty optional, which equals no number, so it
    // drops out here without a test of its own.
    if (DataLengthOf(it->path()) == SetFramesLength(set)) found.push_back(it->path());
  }
  // Two files that fit are as bad as none: nothing tells which one the ".SET" belongs to, so no
  // guess is made.
  if (found.size() != 1) return std::nullopt;
  return found.front();
}

// Fills in what holds for every layout; the frame size, count, spacing, palette and partner are
// left for the layout that fits. dataBytes is what the header promises, fileBytes what was read,
// header and trailing bytes included.
FileFacts Facts(FileKind kind, const fs::path& file, const MemoryImageHeader& header,
                std::size_t fileBytes) {
  FileFacts facts;
  facts.kind = kind;
  facts.file = file;
  facts.dataBytes = header.length;
  facts.fileBytes = static_cast<long long>(fileBytes);
  return facts;
}

std::string Extension(const fs::path& file) {
  return Upper(file.extension().string());
}

}  // namespace

// Reads one byte past the allowance, which is enough to know the file is too large without holding
// all of it.
Outcome<std::vector<uint8_t>> ReadWholeFile(const fs::path& file, std::size_t mostBytes) {
  auto bytes = ReadBytes(file, mostBytes + 1);
  if (bytes && bytes->size() > mostBytes) {
    return Problem{file.string(), "is larger than " + std::to_string(mostBytes) + " bytes"};
  }
  return bytes;
}

// Cuts at the first dot, not the last: SHIP.A.DAT and SHIP.DAT both give SHIP.SET. Without a dot,
// find gives npos and substr keeps the whole name, so SHIP gives SHIP.SET as well.
std::string SetNameFor(const std::string& framesName) {
  return framesName.substr(0, framesName.find('.')) + ".SET";
}

// Each layout is a lambda that gives the facts when the data fits it and nothing otherwise, so a
// new layout needs a lambda and a place in `order`. The lambdas capture locals by reference and
// must not outlive the call.
Outcome<FileFacts> IdentifyFile(const fs::path& file) {
  const std::string name = file.string();
  const auto read = ReadFileBytes(file);
  if (!read) return read.Why();
  const std::vector<uint8_t>& bytes = *read;
  const auto checked = CheckMemoryImage(name, bytes);
  if (!checked) return checked.Why();
  const MemoryImageHeader header = *checked;
  const int length = header.length;
  const IntArray words = DataWords(bytes, length);
  const auto facts = [&](FileKind kind) { return Facts(kind, file, header, bytes.size()); };

  // The ".SET" of the file's name, when there is one that can describe frames.
  const auto setBeside = [&]() -> std::optional<std::pair<fs::path, SetDescription>> {
    // This lambda is called at once, so the folder is searched a single time and the layouts and
    // the refusals below share the result.
    const auto setFile = EntryNamed(FolderOf(file), SetNameFor(file.filename().string()));
    // A ".SET" file finds itself under its own name, and must not count as its own description.
    if (!setFile || SameName(setFile->filename().string(), file.filename().string())) {
      return std::nullopt;
    }
    const auto set = ReadSet(*setFile);
    if (!set) return std::nullopt;
    return std::make_pair(*setFile, *set);
  }();
  // A frames file that the ".SET" of its name describes.
  const auto asDescribedFrames = [&]() -> std::optional<FileFacts> {
    const auto& found = setBeside;
    if (!found || SetFramesLength(found->second) != length) return std::nullopt;
    const SetDescription& set = found->second;
    FileFacts result = facts(FileKind::FramesFile);
    result.size = {set.width, set.height};
    result.count = set.count;
    result.arraySize = set.arraySize;
    result.palette = set.palette;
    result.partner = found->first;
    return result;
  };
  const auto firstFrame = [&]() -> std::optional<FrameImageSize> {
    if (length < 4) return std::nullopt;
    // A frame begins with its width and height, one element each. The cast keeps an element with
    // its top bit set from being a negative number: -1 becomes 65535, which IsFrameSize turns
    // down.
    const FrameImageSize size{static_cast<uint16_t>(words[0]), static_cast<uint16_t>(words[1])};
    if (!IsFrameSize(size)) return std::nullopt;
    return size;
  };
  const auto asFrame = [&]() -> std::optional<FileFacts> {
    const auto size = firstFrame();
    // The length must match exactly: 40 data bytes for 8 x 9. Longer data is left to asBareFrames
    // and asPaddedFrame.
    if (!size || length != 2 * ImageArraySize(size->width, size->height)) return std::nullopt;
    FileFacts result = facts(FileKind::FrameFile);
    result.size = *size;
    result.count = 1;
    result.arraySize = ImageArraySize(size->width, size->height);
    return result;
  };
  // Frames of one size back to back, as a frames file with no ".SET" beside it: a ".SET" of its
  // name that does not fit it says the frames file is damaged, not that it needs none.
  const auto asBareFrames = [&]() -> std::optional<FileFacts> {
    const auto size = firstFrame();
    if (!size || setBeside) return std::nullopt;
    const int step = 2 * ImageArraySize(size->width, size->height);
    // At least two frames are asked for, since one alone is asFrame's. With a first frame of 8 x
    // 9, 120 data bytes make 3 frames, while 90 are no multiple of 40 and go on to asPaddedFrame.
    if (length < 2 * step || length % step != 0) return std::nullopt;
    FileFacts result = facts(FileKind::FramesFile);
    result.size = *size;
    result.count = length / step;
    result.arraySize = step / 2;
    return result;
  };
  // A single frame with bytes after its picture, which the editor loads as it loads any frame
  // file of at most 772 data bytes.
  const auto asPaddedFrame = [&]() -> std::optional<FileFacts> {
    const auto size = firstFrame();
    // Zero stands in when there is no size, and the test of `size` below comes first, so it is
    // never compared with the length.
    const int bytes = size ? 2 * ImageArraySize(size->width, size->height) : 0;
    if (!size || setBeside || length < bytes ||
        length > 2 * ImageArraySize(kMostFrameSize.width, kMostFrameSize.height)) {
      return std::nullopt;
    }
    FileFacts result = facts(FileKind::FrameFile);
    result.size = *size;
    result.count = 1;
    result.arraySize = bytes / 2;
    return result;
  };
  const auto asSet = [&]() -> std::optional<FileFacts> {
    if (length != kSetFileLength) return std::nullopt;
    const SetDescription set = DecodeSetWords(words);
    if (SetFault(set)) return std::nullopt;
    FileFacts result = facts(FileKind::SetDescription);
    result.size = {set.width, set.height};
    result.count = set.count;
    result.arraySize = set.arraySize;
    result.palette = set.palette;
    // May stay empty. The file is still a ".SET" that info can describe, and LoadFrames is the one
    // that refuses it.
    result.partner = FramesFileFor(file, set);
    return result;
  };
  const auto asPalette = [&](FileKind kind, int fileLength) -> std::optional<FileFacts> {
    // Serves both .PAL and .PAT, which have the palette at their first element. The length alone
    // tells them apart, and only the palette goes into the facts.
    if (length != fileLength) return std::nullopt;
    const Palette palette = DecodePaletteWords(words, 0);
    if (!IsPalette(palette)) return std::nullopt;
    FileFacts result = facts(kind);
    result.palette = palette;
    return result;
  };
  const auto asPal = [&] { return asPalette(FileKind::PaletteFile, kPaletteFileLength); };
  const auto asPat = [&] { return asPalette(FileKind::PatternFile, kPatternFileLength); };

  // Some lengths fit two layouts (a 47-byte file may be a ".SET" or a frame of 8 x 9); the name's
  // extension settles which is tried first.
  using Reading = std::function<std::optional<FileFacts>()>;
  // The extension only moves a layout to the front. A file named .SET that is no description still
  // goes through the others, and may turn out to be a frame.
  std::vector<Reading> order;
  const std::string extension = Extension(file);
  if (extension == ".SET") order.push_back(asSet);
  if (extension == ".PAL") order.push_back(asPal);
  if (extension == ".PAT") order.push_back(asPat);
  // The order decides between layouts that both fit. A matching ".SET" comes first, as it is the
  // surest evidence. asBareFrames must precede asPaddedFrame, or two 8 x 9 frames of 80 data bytes
  // would be taken for one frame with 40 bytes after it. Trying a layout again that the extension
  // put in front gives nothing a second time.
  for (const Reading& reading :
       {Reading(asDescribedFrames), Reading(asFrame), Reading(asSet), Reading(asPal),
        Reading(asPat), Reading(asBareFrames), Reading(asPaddedFrame)})
    order.push_back(reading);
  for (const auto& reading : order) {
    if (auto result = reading()) return *result;
  }

  // None fits: say why, for the layout its length or name points to.
  const std::string data = std::to_string(length) + " data bytes";
  if (length == kSetFileLength || extension == ".SET") {
    if (length != kSetFileLength) {
      return Problem{
          name, "is no .SET file: it holds " + data + ", not " + std::to_string(kSetFileLength)};
    }
    // SetFault surely gives a reason here: the length is right, so asSet would have taken the file
    // had there been none.
    return Problem{name,
                   "is no .SET file the converter can use: it " + *SetFault(DecodeSetWords(words))};
  }
  if (length == kPaletteFileLength || length == kPatternFileLength || extension == ".PAL" ||
      extension == ".PAT") {
    return Problem{name, "is none of the editor's files: its " + data +
                             " would make a palette with entries outside the EGA colours 0-63"};
  }
  // A frames file that does not fit its ".SET" ends here, because asBareFrames and asPaddedFrame
  // stand aside when there is one. For 3 frames of 20 elements the message asks for 120 bytes.
  if (const auto& set = setBeside) {
    return Problem{name, "holds " + data + ", but " + set->first.filename().string() +
                             " describes " + std::to_string(set->second.count) + " frames of " +
                             std::to_string(set->second.arraySize) + " elements, " +
                             std::to_string(SetFramesLength(set->second)) + " bytes"};
  }
  // Keeps the two reads below within the array.
  if (length < 4) return Problem{name, "is none of the editor's files: it holds only " + data};
  const int width = static_cast<uint16_t>(words[0]);
  const int height = static_cast<uint16_t>(words[1]);
  if (!IsFrameSize({width, height})) {
    return Problem{name, "is none of the editor's files: its first frame would be " +
                             std::to_string(width) + " x " + std::to_string(height) +
                             ", not 1-48 x 1-32"};
  }
  // The first frame's size is possible, but the data is shorter than one such frame, or too long
  // for a padded frame and no multiple of its size.
  return Problem{name, "is none of the editor's files: its " + data + " are no whole number of " +
                           std::to_string(width) + " x " + std::to_string(height) + " frames (" +
                           std::to_string(2 * ImageArraySize(width, height)) + " bytes each)"};
}

Outcome<FrameSource> LoadFrames(const fs::path& file) {
  auto identified = IdentifyFile(file);
  if (!identified) return identified.Why();
  FileFacts facts = std::move(identified).Take();
  const std::string name = file.string();
  switch (facts.kind) {
    case FileKind::PaletteFile:
      return Problem{name, "is a .PAL palette, which holds no frames"};
    case FileKind::PatternFile:
      return Problem{name, "is a .PAT pattern file, which holds no frames"};
    case FileKind::SetDescription: {
      if (!facts.partner) {
        return Problem{name, "describes " + std::to_string(facts.count) + " frames of " +
                                 std::to_string(facts.size.width) + " x " +
                                 std::to_string(facts.size.height) +
                                 ", but no one frames file beside it fits it; name the frames "
                                 "file instead"};
      }
      // The frames file is identified afresh, so the facts handed back, and the name in a later
      // refusal, are its own and not those of the ".SET".
      return LoadFrames(*facts.partner);
    }
    case FileKind::FrameFile:
    case FileKind::FramesFile:
      break;
  }
  // The facts carry no data, so the file is read again.
  const auto bytes = ReadFileBytes(file);
  if (!bytes) return bytes.Why();
  const IntArray words = DataWords(*bytes, facts.dataBytes);
  FrameSource source;
  source.cell = facts.size;
  // Without a palette in the facts, `source` keeps the one it was made with and paletteFromFile is
  // left alone.
  if (facts.palette) {
    source.palette = *facts.palette;
    source.paletteFromFile = true;
  }
  for (int k = 0; k < facts.count; ++k) {
    // Frame k starts k spacings in: with 20 elements apart, the third starts at element 40. The
    // limit passed is the largest frame there is, not the set's size, so that an oversized frame
    // is decoded and refused below with its measurements.
    auto frame = DecodeFrameImage(words, k * facts.arraySize, kMostFrameSize);
    const std::string which = "frame " + std::to_string(k + 1);
    if (!frame) {
      return Problem{name, which + " cannot be drawn: " + RefusalName(frame.Why())};
    }
    // Smaller frames pass and keep their own size; source.cell holds the size the file gives for
    // them all.
    if (frame->Width() > facts.size.width || frame->Height() > facts.size.height) {
      return Problem{name, which + " is " + std::to_string(frame->Width()) + " x " +
                               std::to_string(frame->Height()) + ", larger than the " +
                               std::to_string(facts.size.width) + " x " +
                               std::to_string(facts.size.height) + " its set describes"};
    }
    source.frames.push_back(std::move(frame).Take());
  }
  // Moved only now, because the loop above reads facts to the end.
  source.facts = std::move(facts);
  return source;
}

// Any file whose facts hold a palette will do, and that includes a frames file described by a
// ".SET" beside it. No default is put in for a file without one, so the user learns that the file
// named gives no colours.
Outcome<Palette> LoadPalette(const fs::path& file) {
  const auto facts = IdentifyFile(file);
  if (!facts) return facts.Why();
  if (!facts->palette) {
    return Problem{file.string(), "holds no palette (a .PAL, .PAT or .SET file does)"};
  }
  return *facts->palette;
}

}  // namespace sw
