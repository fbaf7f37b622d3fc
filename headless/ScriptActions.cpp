/*
 * These functions each run one script command against a running editor and answer with a
 * ScriptResult: done, failed with what was seen instead, or a script error when the command itself
 * cannot be carried out. The Run functions unpack the command and its context and pass the work to
 * the helpers above them. A name on drive C goes through HostPathOn, which finds its spelling on
 * the host, and then InsideDrive, which follows links and refuses what lands outside; snap and
 * dump names go through InsideDrive alone. A command must not touch the path until that check has
 * answered.
 */
#include "headless/ScriptActions.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "disk/DosNames.h"
#include "png/Png.h"
#include "screen/ScreenAsSeen.h"
#include "screen/TextReader.h"

namespace sw {

namespace fs = std::filesystem;

namespace {

// A default-constructed ScriptResult stands for success, so it carries no text.
ScriptResult Done() {
  return {};
}
// The text says what was found, not what was expected.
ScriptResult Failed(std::string seen) {
  return {ScriptOutcome::Failed, std::move(seen)};
}
ScriptResult Error(std::string what) {
  return {ScriptOutcome::ScriptError, std::move(what)};
}

// The entry of `folder` named `name` without regard to case, preferring the exact spelling.
fs::path EntryIn(const fs::path& folder, std::string_view name) {
  // symlink_status looks at the name itself, so a link that leads nowhere still counts as an
  // entry.
  std::error_code error;
  const fs::path exact = folder / fs::path(name);
  if (fs::exists(fs::symlink_status(exact, error))) return exact;
  // If the folder cannot be opened the iterator is already at its end and the loop does nothing.
  // When several entries differ only in case, the first one the host lists is taken, and that
  // order is not fixed.
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (SameName(entry.path().filename().string(), name)) return entry.path();
  // With no match the given spelling comes back, so a command that creates a file can use the path
  // as it is.
  return exact;
}

// Bytes 0x0A and 0xFF become "0A FF"; the buffer holds two digits and the closing zero.
std::string Hex(const std::vector<uint8_t>& bytes) {
  std::string text;
  char digits[4];
  for (uint8_t b : bytes) {
    std::snprintf(digits, sizeof digits, "%02X", b);
    if (!text.empty()) text += ' ';
    text += digits;
  }
  return text;
}

// Gives nothing for a folder or a device as well as for a missing file, so an empty vector means a
// file that exists and is empty.
std::optional<std::vector<uint8_t>> ReadWhole(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // Stream buffer iterators take every byte as it is, where formatted input would skip white
  // space.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool WriteWhole(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a write that fails only then, as on a full disk,
  // shows in the state tested next. A file that could not be opened is caught by the same test.
  out.close();
  return static_cast<bool>(out);
}

// Counts characters by leaving out UTF-8 continuation bytes, which have the form 10xxxxxx. "é" is
// C3 A9: C3 counts, A9 does not, so the length is 1.
int Utf8Length(std::string_view text) {
  int count = 0;
  for (char c : text)
    count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

ScriptResult ExpectText(const ScriptCommand& command, const Screen& screen) {
  const int row = static_cast<int>(command.args[0]);
  const int col = static_cast<int>(command.args[1]);
  // A row equal to TextRows() is let through; only a larger one is refused.
  if (row > screen.TextRows())
    return Failed("the screen has " + std::to_string(screen.TextRows()) + " text rows");
  if (CellsShow(screen, row, col, command.text)) return Done();
  // One cell is read back for each character expected, not for each byte, so the text reported is
  // as wide as the text asked for.
  const int count = Utf8Length(command.text);
  return Failed(Quoted(ReadCells(screen, row, col, count)) + " (inverse reading " +
                Quoted(ReadCellsInverse(screen, row, col, count)) + ")");
}

// Unlike ExpectText, a row beyond the screen is a script error here, since there is no expectation
// to fail. Both readings are printed because this command does not judge which one applies.
ScriptResult PrintText(const ScriptCommand& command, const Screen& screen) {
  const int row = static_cast<int>(command.args[0]);
  const int col = static_cast<int>(command.args[1]);
  const int count = static_cast<int>(command.args[2]);
  if (row > screen.TextRows())
    return Error("the screen has " + std::to_string(screen.TextRows()) + " text rows");
  std::printf("%d %d plain   %s\n%d %d inverse %s\n", row, col,
              Quoted(ReadCells(screen, row, col, count)).c_str(), row, col,
              Quoted(ReadCellsInverse(screen, row, col, count)).c_str());
  // Flushed at once so the lines are out even if the run ends abruptly later, and do not lag
  // behind output written elsewhere.
  std::fflush(stdout);
  return Done();
}

// Checks that the w by h block at (sx, sy) appears at (dx, dy) with each pixel blown up to a
// square of scale by scale. The first pixel that differs ends the check, and the failure names the
// source cell as well as both positions.
ScriptResult ExpectMagnified(const ScriptCommand& command, const Screen& screen) {
  const auto& a = command.args;
  const int sx = static_cast<int>(a[0]), sy = static_cast<int>(a[1]);
  const int w = static_cast<int>(a[2]), h = static_cast<int>(a[3]);
  const int dx = static_cast<int>(a[4]), dy = static_cast<int>(a[5]);
  const int scale = static_cast<int>(a[6]);
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      const int source = screen.Attribute(sx + i, sy + j);
      for (int v = 0; v < scale; ++v) {
        for (int u = 0; u < scale; ++u) {
          // With scale 2, dx 10 and dy 20, source cell (1, 0) covers x 12 to 13 and y 20 to 21.
          const int x = dx + scale * i + u, y = dy + scale * j + v;
          if (screen.Attribute(x, y) != source)
            return Failed("cell (" + std::to_string(i) + ", " + std::to_string(j) + "): (" +
                          std::to_string(sx + i) + ", " + std::to_string(sy + j) + ") is " +
                          std::to_string(source) + " but (" + std::to_string(x) + ", " +
                          std::to_string(y) + ") is " + std::to_string(screen.Attribute(x, y)));
        }
      }
    }
  }
  return Done();
}

ScriptResult ExpectFile(const ScriptCommand& command, const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return Failed("no such file");
  // On failure file_size returns the largest value its type holds, so the error has to be tested
  // before the size is compared.
  const auto size = fs::file_size(file, error);
  if (error) return Failed("the file cannot be read");
  if (static_cast<long long>(size) != command.args[0])
    return Failed("a file of " + std::to_string(size) + " bytes");
  return Done();
}

ScriptResult ExpectNoFile(const fs::path& file) {
  std::error_code error;
  const auto status = fs::symlink_status(file, error);
  if (!fs::exists(status)) return Done();
  // A folder is answered separately because file_size has no meaningful answer for one.
  if (fs::is_directory(status)) return Failed("a folder");
  return Failed("a file of " + std::to_string(fs::file_size(file, error)) + " bytes");
}

ScriptResult ExpectBytes(const ScriptCommand& command, const fs::path& file) {
  const auto bytes = ReadWhole(file);
  if (!bytes) return Failed("no such file");
  const auto offset = static_cast<std::size_t>(command.args[0]);
  const std::size_t count = command.bytes.size();
  // This must come before the range is cut out below, as iterators past the end would be
  // undefined. Offset 6 with 4 bytes expected needs a file of at least 10.
  if (bytes->size() < offset + count)
    return Failed("a file of " + std::to_string(bytes->size()) + " bytes");
  const std::vector<uint8_t> seen(bytes->begin() + static_cast<std::ptrdiff_t>(offset),
                                  bytes->begin() + static_cast<std::ptrdiff_t>(offset + count));
  if (seen != command.bytes) return Failed(Hex(seen));
  return Done();
}

// The layout is the pixel attributes followed by the 16 palette entries, one byte each. DumpPlace
// turns offsets back into places by that same layout, so the two must change together.
ScriptResult Dump(const Screen& screen, const fs::path& file) {
  std::vector<uint8_t> bytes(screen.Pixels());
  for (int a = 0; a < 16; ++a)
    bytes.push_back(static_cast<uint8_t>(screen.PaletteEntry(a)));
  if (!WriteWhole(file, bytes)) return Error("cannot write " + file.string());
  return Done();
}

// The path with every link on it followed, component by component, including links that lead
// nowhere yet (writing through one would create its target); what does not exist is kept as
// named. Nothing when links loop.
std::optional<fs::path> FollowLinks(const fs::path& path) {
  // The components still to walk are kept as a stack with the next one at the back, so the parts
  // of a link's target can be put in front of what remains.
  std::vector<fs::path> rest(path.begin(), path.end());
  std::reverse(rest.begin(), rest.end());
  fs::path done;
  for (int links = 0; !rest.empty();) {
    const fs::path part = rest.back();
    rest.pop_back();
    if (part == "." || part.empty()) continue;
    if (part == "..") {
      // What is in `done` has no links left in it, so its parent by name is also its parent on the
      // disk.
      done = done.parent_path();
      continue;
    }
    const fs::path next = done / part;
    std::error_code error;
    // A name that does not exist is not a link either, so it is appended here and the walk goes
    // on.
    if (!fs::is_symlink(fs::symlink_status(next, error))) {
      done = next;
      continue;
    }
    // A loop of links would keep refilling the stack for ever; the 41st link met on one path ends
    // the walk.
    if (++links > 40) return std::nullopt;
    const fs::path target = fs::read_symlink(next, error);
    if (error) return std::nullopt;
    // A relative target starts from the folder holding the link, which is what `done` still names.
    // An absolute one starts afresh, its root being the first part pushed below.
    if (target.is_absolute()) done.clear();
    const std::vector<fs::path> parts(target.begin(), target.end());
    // For /c/a/x where `a` links to b/d, the stack holds x, d, b from the bottom, so b, d and x
    // come off in turn and the result is /c/b/d/x.
    rest.insert(rest.end(), parts.rbegin(), parts.rend());
  }
  return done;
}

// Where a set-up command that changes files really acts, once every link on the way is followed:
// nothing when that is drive C's own folder or anywhere outside it. `followLast` follows a link
// the path ends in, as writing through it would; removing a link removes the link itself, so
// then only the folders above it are followed.
std::optional<fs::path> InsideDrive(const fs::path& root, const fs::path& host, bool followLast) {
  std::error_code error;
  // The root has its own links resolved too, since it is compared with a path that has none left.
  const fs::path realRoot = fs::canonical(root, error);
  // Any ".." is folded away by name here, before links are followed.
  const fs::path absolute = fs::absolute(host, error).lexically_normal();
  if (error) return std::nullopt;
  const fs::path name = absolute.filename();
  // Without a real last name there is no single entry to act on, and putting such a name back
  // after the parent could lead up and out.
  if (!followLast && (name.empty() || name == "." || name == "..")) return std::nullopt;
  auto real = FollowLinks(followLast ? absolute : absolute.parent_path());
  if (!real) return std::nullopt;
  if (!followLast) *real /= name;
  if (*real == realRoot) return std::nullopt;
  // The comparison goes by whole components, not by characters: with root /t/c, the path /t/c2/x
  // stops at "c" against "c2" and is refused, though the text begins the same. Only when every
  // component of the root matches is the path inside.
  const auto [r, p] = std::mismatch(realRoot.begin(), realRoot.end(), real->begin(), real->end());
  if (r != realRoot.end()) return std::nullopt;
  return real;
}

std::string Outside(const std::string& path) {
  return path + " is not a file or folder inside drive C";
}

// The file a check reads on drive C, every link on the way followed as a read would follow it;
// nothing when that leads outside drive C.
std::optional<fs::path> ReadOnDrive(const ScriptCommand& command, const ScriptPlaces& places) {
  return InsideDrive(places.driveC, HostPathOn(places.driveC, command.path), true);
}

// Where a snap or dump file is, in the folder the run started in, the same way: a link there
// that leads elsewhere is not written through, nor read through.
std::optional<fs::path> InOutputFolder(const ScriptPlaces& places, const std::string& path) {
  // An absolute `path` replaces the folder when joined, so it passes only if it leads back inside.
  // An empty one names the folder itself and is refused.
  return InsideDrive(places.output, places.output / path, true);
}

std::string OutsideOutput(const std::string& path) {
  return path + " is not a file inside the folder the run started in";
}

// Where two dumps differ first: a pixel, or a palette entry after the pixels.
std::string DumpPlace(std::size_t offset) {
  // Offset kScreenWidth + 3 is pixel (3, 1), and offset pixels + 5 is palette entry 5.
  const std::size_t pixels = static_cast<std::size_t>(kScreenWidth) * kScreenHeight;
  if (offset >= pixels) return "palette entry " + std::to_string(offset - pixels);
  return "pixel (" + std::to_string(offset % kScreenWidth) + ", " +
         std::to_string(offset / kScreenWidth) + ")";
}

// Passes when the dumps are equal and `same` is true, or differ and `same` is false. A missing
// dump is a script error either way, so expecting a difference cannot pass merely because one was
// never written.
ScriptResult CompareDumps(const fs::path& first, const fs::path& second, bool same) {
  const auto a = ReadWhole(first);
  const auto b = ReadWhole(second);
  if (!a) return Error("no dump " + first.string());
  if (!b) return Error("no dump " + second.string());
  if (same == (*a == *b)) return Done();
  if (!same) return Failed("the same dump");
  if (a->size() != b->size()) return Failed("dumps of different sizes");
  std::size_t at = 0;
  // No bound is needed: the sizes are equal and the contents are known to differ, so the loop
  // stops at a difference before the end.
  while ((*a)[at] == (*b)[at])
    ++at;
  return Failed(DumpPlace(at) + " is " + std::to_string((*a)[at]) + " in the first and " +
                std::to_string((*b)[at]) + " in the second");
}

ScriptResult CopyData(const ScriptCommand& command, const ScriptContext& context) {
  const fs::path source = EntryIn(context.places.data, command.text);
  std::error_code error;
  if (!fs::is_regular_file(source, error))
    return Error("no data file " + command.text + " in " + context.places.data.string());
  const fs::path host = HostPathOn(context.places.driveC, command.path);
  // The copy goes to the resolved target, while messages name the path as it was before links were
  // followed.
  const auto target = InsideDrive(context.places.driveC, host, true);
  if (!target) return Error(Outside(command.path));
  fs::copy_file(source, *target, fs::copy_options::overwrite_existing, error);
  if (error) return Error("cannot copy to " + host.string() + ": " + error.message());
  return Done();
}

ScriptResult WriteFile(const ScriptCommand& command, const fs::path& root, const fs::path& host) {
  const auto real = InsideDrive(root, host, true);
  if (!real) return Error(Outside(command.path));
  if (!WriteWhole(*real, command.bytes)) return Error("cannot write " + host.string());
  return Done();
}

// The test for the root comes first because InsideDrive refuses the root itself. A folder that
// already exists is no error, and missing folders above it are made as well.
ScriptResult MakeDir(const ScriptCommand& command, const fs::path& root, const fs::path& host) {
  std::error_code error;
  // Naming drive C itself makes nothing, as it did before any checks were made.
  if (fs::equivalent(root, host, error)) return Done();
  const auto real = InsideDrive(root, host, true);
  if (!real) return Error(Outside(command.path));
  fs::create_directories(*real, error);
  if (error) return Error("cannot make " + host.string() + ": " + error.message());
  return Done();
}

ScriptResult Remove(const ScriptCommand& command, const fs::path& root, const fs::path& host) {
  // The last name is not followed, so removing a link leaves what it points to alone.
  const auto file = InsideDrive(root, host, false);
  if (!file) return Error(Outside(command.path));
  std::error_code error;
  // remove_all does not count a missing name as an error, so it is looked for first. A link
  // leading nowhere is found and can be removed.
  if (!fs::exists(fs::symlink_status(*file, error))) return Error("nothing to remove");
  fs::remove_all(*file, error);
  if (error) return Error("cannot remove " + host.string() + ": " + error.message());
  return Done();
}

ScriptResult Set(const ScriptCommand& command, ScriptHooks* hooks) {
  // Hooks are optional in the context, so a script that sets something without them gets an error
  // rather than a call through null.
  if (hooks == nullptr) return Error("the editor takes no settings from a script");
  if (!hooks->SetState(command.text, static_cast<int>(command.args[0])))
    return Error("the editor does not know " + command.text);
  return Done();
}

}  // namespace

// Walks a script path one name at a time, taking the host's spelling for each: SUB\a.txt becomes
// sub/A.TXT under the root if those are the entries there. Both slashes separate names, and empty
// names and "." are skipped. A ".." is kept, so the result may lie outside the root until
// InsideDrive has judged it.
fs::path HostPathOn(const fs::path& root, std::string_view path) {
  fs::path host = root;
  bool found = true;
  std::size_t at = 0;
  while (at < path.size()) {
    // With no separator left the search gives npos, which is cut back to the end of the path; `at`
    // then passes the end and the loop stops.
    const std::size_t end = std::min(path.find_first_of("/\\", at), path.size());
    const std::string_view name = path.substr(at, end - at);
    at = end + 1;
    if (name.empty() || name == ".") continue;
    if (found) {
      host = EntryIn(host, name);
      std::error_code error;
      // Once a name is missing nothing below it can exist, so the rest is appended as spelled
      // without searching any more folders.
      found = fs::exists(fs::symlink_status(host, error));
    } else {
      host /= fs::path(name);
    }
  }
  return host;
}

namespace {

fs::path OnDrive(const ScriptCommand& command, const ScriptContext& context) {
  return HostPathOn(context.places.driveC, command.path);
}

// Where two pictures of the screen differ: the first pixel that does, and how many do.
std::string PictureDifference(const std::vector<uint32_t>& seen, const RgbImage& expected) {
  std::size_t first = seen.size();
  std::size_t count = 0;
  for (std::size_t at = 0; at < seen.size(); ++at) {
    if (seen[at] == expected.pixels[at]) continue;
    // The count is tested before it is raised, so only the first difference sets `first`.
    if (count++ == 0) first = at;
  }
  char colors[40];
  std::snprintf(colors, sizeof colors, "#%06X, not #%06X", seen[first], expected.pixels[first]);
  return std::to_string(count) + " of the screen's pixels differ, the first at (" +
         std::to_string(first % kScreenWidth) + ", " + std::to_string(first / kScreenWidth) +
         "): " + colors;
}

}  // namespace

// Saves the colours as seen, where RunDump saves attributes and palette apart; two screens that
// look alike may therefore give the same picture but different dumps.
ScriptResult RunSnap(const ScriptCommand& command, const ScriptContext& context) {
  const auto file = InOutputFolder(context.places, command.path);
  if (!file) return Error(OutsideOutput(command.path));
  if (!WritePng(*file, {kScreenWidth, kScreenHeight, ScreenAsSeen(context.screen)}))
    return Error("cannot write " + file->string());
  return Done();
}

ScriptResult RunDump(const ScriptCommand& command, const ScriptContext& context) {
  const auto file = InOutputFolder(context.places, command.path);
  if (!file) return Error(OutsideOutput(command.path));
  return Dump(context.screen, *file);
}

ScriptResult RunExpectText(const ScriptCommand& command, const ScriptContext& context) {
  return ExpectText(command, context.screen);
}

ScriptResult RunExpectPixel(const ScriptCommand& command, const ScriptContext& context) {
  const auto& a = command.args;
  const int seen = context.screen.Attribute(static_cast<int>(a[0]), static_cast<int>(a[1]));
  if (seen == a[2]) return Done();
  return Failed("attribute " + std::to_string(seen));
}

ScriptResult RunExpectPalette(const ScriptCommand& command, const ScriptContext& context) {
  const int seen = context.screen.PaletteEntry(static_cast<int>(command.args[0]));
  if (seen == command.args[1]) return Done();
  return Failed("colour " + std::to_string(seen));
}

ScriptResult RunExpectFile(const ScriptCommand& command, const ScriptContext& context) {
  const auto file = ReadOnDrive(command, context.places);
  if (!file) return Error(Outside(command.path));
  return ExpectFile(command, *file);
}

ScriptResult RunExpectNoFile(const ScriptCommand& command, const ScriptContext& context) {
  // The name itself is looked at, not followed: a link is something of that name.
  const auto file = InsideDrive(context.places.driveC, OnDrive(command, context), false);
  // A path outside drive C is a script error, not a pass, even when nothing exists there.
  if (!file) return Error(Outside(command.path));
  return ExpectNoFile(*file);
}

ScriptResult RunExpectBytes(const ScriptCommand& command, const ScriptContext& context) {
  const auto file = ReadOnDrive(command, context.places);
  if (!file) return Error(Outside(command.path));
  return ExpectBytes(command, *file);
}

ScriptResult RunExpectBeeps(const ScriptCommand& command, const ScriptContext& context) {
  if (context.beeps == command.args[0]) return Done();
  return Failed(std::to_string(context.beeps) + " beeps");
}

ScriptResult RunExpectMagnified(const ScriptCommand& command, const ScriptContext& context) {
  return ExpectMagnified(command, context.screen);
}

// The picture is compared as the screen is seen, colour by colour, so a palette change shows as
// well as a change of attributes.
ScriptResult RunExpectScreen(const ScriptCommand& command, const ScriptContext& context) {
  // The expected picture comes from the script's place, not from the folder where snaps are
  // written.
  const fs::path file = context.places.script / command.path;
  const std::optional<RgbImage> expected = ReadPng(file);
  if (!expected) return Error("no PNG picture " + file.string());
  // The size is settled before any pixel is compared, because PictureDifference uses one index for
  // both pictures and works out positions from the screen's width.
  if (expected->width != kScreenWidth || expected->height != kScreenHeight)
    return Error(file.string() + " is " + std::to_string(expected->width) + " x " +
                 std::to_string(expected->height) + ", not " + std::to_string(kScreenWidth) +
                 " x " + std::to_string(kScreenHeight));
  const std::vector<uint32_t> seen = ScreenAsSeen(context.screen);
  if (seen == expected->pixels) return Done();
  return Failed(PictureDifference(seen, *expected));
}

ScriptResult RunPrintText(const ScriptCommand& command, const ScriptContext& context) {
  return PrintText(command, context.screen);
}

namespace {

// Both dumps are read from the folder the run started in, never through a link out of it.
ScriptResult CompareDumpFiles(const ScriptCommand& command, const ScriptContext& context,
                              bool same) {
  const auto first = InOutputFolder(context.places, command.path);
  const auto second = InOutputFolder(context.places, command.text);
  if (!first) return Error(OutsideOutput(command.path));
  if (!second) return Error(OutsideOutput(command.text));
  return CompareDumps(*first, *second, same);
}

}  // namespace

ScriptResult RunExpectSameDump(const ScriptCommand& command, const ScriptContext& context) {
  return CompareDumpFiles(command, context, true);
}

ScriptResult RunExpectDifferentDump(const ScriptCommand& command, const ScriptContext& context) {
  return CompareDumpFiles(command, context, false);
}

ScriptResult RunWriteFile(const ScriptCommand& command, const ScriptContext& context) {
  return WriteFile(command, context.places.driveC, OnDrive(command, context));
}

ScriptResult RunCopyData(const ScriptCommand& command, const ScriptContext& context) {
  return CopyData(command, context);
}

ScriptResult RunMakeDir(const ScriptCommand& command, const ScriptContext& context) {
  return MakeDir(command, context.places.driveC, OnDrive(command, context));
}

ScriptResult RunRemove(const ScriptCommand& command, const ScriptContext& context) {
  return Remove(command, context.places.driveC, OnDrive(command, context));
}

ScriptResult RunFreeBytes(const ScriptCommand& command, const ScriptContext& context) {
  // Only the first character of the text is passed on, with the first argument as the number of
  // bytes.
  context.disk.OverrideFreeBytes(command.text[0], command.args[0]);
  return Done();
}

ScriptResult RunSet(const ScriptCommand& command, const ScriptContext& context) {
  return Set(command, context.hooks);
}

// The picture is put beside the output folder, not in it: for /t/run it is /t/run.seen.png. Gives
// the path written, or nothing when the folder has no usable name or the write fails.
std::optional<fs::path> WriteScreenAsSeen(const Screen& screen, const ScriptPlaces& places) {
  std::error_code error;
  fs::path folder = fs::absolute(places.output, error).lexically_normal();
  // A path ending in a slash, which "." also becomes once made absolute and normal, has an empty
  // last name; stepping to the parent only drops that slash.
  if (folder.filename().empty()) folder = folder.parent_path();
  // The root of the file system has neither a name to build on nor a folder above it to hold the
  // picture.
  if (error || folder.filename().empty() || folder == folder.root_path()) return std::nullopt;
  const fs::path file = folder.parent_path() / (folder.filename().string() + ".seen.png");
  if (!WritePng(file, {kScreenWidth, kScreenHeight, ScreenAsSeen(screen)})) return std::nullopt;
  return file;
}

}  // namespace sw
