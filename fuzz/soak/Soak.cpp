// The soak: random keys and clicks (SoakEvents.h) as a headless script, run by the headless driver
// on the whole editor, with the editor's state checked after every pass of its main loop, when no
// command runs:
//   - the edit grid shows the frame in the actual-size view magnified, cell for cell;
//   - the page in view has its 2-element array, every other page the picture of the storage area;
//   - the frame size, the cursor, the colour and the page are in their ranges, the cursor in the
//     frame;
//   - no pixel of the view outside the frame took a colour while the frame size stayed (a
//     command may only clear it);
//   - nothing outside drive C changed: a folder beside it, which links inside drive C point at,
//     and the copy of the data folder the editor reads its start-up files from.
// A quit ends one run of the editor; the next run takes the events left. A crash is the
// sanitizers' to report; a failed check or an editor that stops taking input ends the soak with
// status 1 and writes the events of that run as a script that replays them.
//
//   spritewerk_soak --data-dir DIR [--seed N] [--events N] [--failure-script FILE]
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Editor.h"
#include "core/FrameStore.h"
#include "core/ScreenRegions.h"
#include "disk/DosDisk.h"
#include "formats/MemoryImage.h"
#include "fuzz/soak/SoakEvents.h"
#include "headless/HeadlessDriver.h"
#include "headless/Script.h"
#include "shell/Startup.h"

namespace sw::soak {
namespace {

namespace fs = std::filesystem;

struct RunEnded {
  int status;
};
struct SoakFailure {
  std::string what;
};

// Input polls without any input taken, after which the editor counts as stuck: far more than the
// longest wait or drag of the soak takes.
constexpr long kStuckPolls = 20'000'000;

// The driver's services, passed through with a count of the polls since the editor last took
// input or ended a pass; an editor that polls on without taking any input is stuck.
class Watchdog : public Keyboard, public Mouse, public Clock, public Speaker {
 public:
  explicit Watchdog(HeadlessDriver& driver) : driver_(driver) {}
  void Progress() { polls_ = 0; }
  std::string ReadKey() override {
    Poll();
    std::string key = driver_.ReadKey();
    if (!key.empty()) Progress();
    return key;
  }
  bool Reset() override { return driver_.Reset(); }
  void ShowPointer() override { driver_.ShowPointer(); }
  void HidePointer() override { driver_.HidePointer(); }
  ButtonPress QueryButton(int button) override {
    Poll();
    const ButtonPress press = driver_.QueryButton(button);
    if (press.presses > 0 || press.down) Progress();
    return press;
  }
  PointerStatus QueryPointer() override {
    Poll();
    return driver_.QueryPointer();
  }
  double ClockSeconds() override {
    Poll();
    return driver_.ClockSeconds();
  }
  void Beep() override { driver_.Beep(); }

 private:
  void Poll() {
    if (++polls_ > kStuckPolls)
      throw SoakFailure{"the editor polled " + std::to_string(kStuckPolls) +
                        " times without taking input"};
  }
  HeadlessDriver& driver_;
  long polls_ = 0;
};

// The editor's disk, counting the saves: the only calls that write to the host's folders, so the
// folders beside drive C need looking at again only after a pass in which one was made.
class CountingDisk final : public Disk {
 public:
  explicit CountingDisk(Disk& disk) : disk_(disk) {}
  char CurrentDrive() override { return disk_.CurrentDrive(); }
  long long DriveFreeBytes(std::string_view drive) override { return disk_.DriveFreeBytes(drive); }
  std::string FindFirst(std::string_view spec) override { return disk_.FindFirst(spec); }
  std::string FindNext() override { return disk_.FindNext(); }
  bool SaveMemoryImage(std::string_view name, const IntArray& block, int first,
                       int lengthBytes) override {
    ++saves;
    return disk_.SaveMemoryImage(name, block, first, lengthBytes);
  }
  bool LoadMemoryImage(std::string_view name, IntArray& destination, int first) override {
    return disk_.LoadMemoryImage(name, destination, first);
  }
  std::optional<std::vector<uint8_t>> ReadBytes(std::string_view name, std::size_t count) override {
    return disk_.ReadBytes(name, count);
  }
  std::string StartupFileName(std::string_view name) override {
    return disk_.StartupFileName(name);
  }

  long saves = 0;

 private:
  Disk& disk_;
};

// Every file below a folder with its size and modification time.
std::map<std::string, std::pair<uintmax_t, long long>> Snapshot(const fs::path& folder) {
  std::map<std::string, std::pair<uintmax_t, long long>> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    struct stat info;
    if (lstat(it->path().c_str(), &info) != 0) continue;
    files[it->path().string()] = {
        static_cast<uintmax_t>(info.st_size),
        static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
  }
  return files;
}

// What the checks remember from one pass to the next.
struct Watch {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> view;  // the actual-size view's pixels, row by row
};

std::vector<uint8_t> ViewPixels(const Screen& screen) {
  const auto width = static_cast<std::size_t>(kActualSizeView.Width());
  std::vector<uint8_t> pixels(width * static_cast<std::size_t>(kActualSizeView.Height()));
  for (int y = kActualSizeView.y1; y <= kActualSizeView.y2; ++y) {
    const uint8_t* row = screen.Pixels().data() + y * kScreenWidth + kActualSizeView.x1;
    std::copy(row, row + width,
              pixels.begin() + static_cast<long>((y - kActualSizeView.y1) * width));
  }
  return pixels;
}

// Cells i1..i2 by j1..j2 of the grid, from 1, that may lie partly outside it.
struct CellRange {
  int i1, j1, i2, j2;
};

// For each area drawn since the last check, the cells it covers in the edit grid and the cells
// whose view pixels it covers (a cell is 6 pixels square; the view shows it as one pixel).
std::vector<CellRange> CellsDrawn(const Screen& screen, int editGridTop) {
  std::vector<CellRange> ranges;
  const ScreenBox grid = EditGridCell(1, 1, editGridTop);
  const auto cellOf = [](int pixel, int first) {
    return pixel < first ? 0 : (pixel - first) / 6 + 1;
  };
  for (const ScreenRect& area : screen.Drawn()) {
    const int right = area.x + area.width - 1, bottom = area.y + area.height - 1;
    ranges.push_back({cellOf(area.x, grid.x1), cellOf(area.y, grid.y1), cellOf(right, grid.x1),
                      cellOf(bottom, grid.y1)});
    ranges.push_back({area.x - kActualSizeView.x1 + 1, area.y - kActualSizeView.y1 + 1,
                      right - kActualSizeView.x1 + 1, bottom - kActualSizeView.y1 + 1});
  }
  return ranges;
}

// No presenter runs in a headless run, so the screen's record of what was drawn is the soak's:
// an edit-grid cell is checked again only when it or its view pixel was drawn since the last
// check, or the frame size changed, for a cell nothing drew over still shows what it showed then.
std::optional<std::string> CheckEditor(Editor& editor, Watch& watch) {
  Screen& screen = editor.screen;
  const int w = editor.FrameWidth, h = editor.FrameHeight;
  if (w < 1 || w > 48 || h < 1 || h > 32)
    return "frame size " + std::to_string(w) + " x " + std::to_string(h);
  // The cursor may stand outside a frame smaller than the grid (a press there, or a resize moves
  // it there; the cursor keys bring it back), never outside the grid's 48 x 32 cells.
  if (editor.CursorX < 1 || editor.CursorX > 48 || editor.CursorY < 1 || editor.CursorY > 32)
    return "cursor at " + std::to_string(editor.CursorX) + ", " + std::to_string(editor.CursorY) +
           " in a frame of " + std::to_string(w) + " x " + std::to_string(h);
  if (editor.CurrentColor < 0 || editor.CurrentColor > 15)
    return "current colour " + std::to_string(editor.CurrentColor);
  if (editor.CurrentPage < 1 || editor.CurrentPage > 6)
    return "current page " + std::to_string(editor.CurrentPage);
  for (int page = 1; page <= 6; ++page) {
    const int size = editor.FramePage[static_cast<std::size_t>(page)].Size();
    const int expected = page == editor.CurrentPage ? 2 : kPageArraySize;
    if (size != expected)
      return "page " + std::to_string(page) + " has " + std::to_string(size) + " elements, not " +
             std::to_string(expected);
  }
  const auto cellWrong = [&](int i, int j) -> std::optional<std::string> {
    const int color = screen.Attribute(kActualSizeView.x1 + i - 1, kActualSizeView.y1 + j - 1);
    const ScreenBox cell = EditGridCell(i, j, editor.EditGridTop);
    for (int y = cell.y1; y <= cell.y2; ++y)
      for (int x = cell.x1; x <= cell.x2; ++x)
        if (screen.Attribute(x, y) != color)
          return "edit grid cell (" + std::to_string(i) + ", " + std::to_string(j) + ") has " +
                 std::to_string(screen.Attribute(x, y)) + " at (" + std::to_string(x) + ", " +
                 std::to_string(y) + "), the view " + std::to_string(color);
    return std::nullopt;
  };
  std::vector<CellRange> ranges{{1, 1, w, h}};
  if (watch.width == w && watch.height == h) ranges = CellsDrawn(screen, editor.EditGridTop);
  for (const CellRange& range : ranges) {
    for (int j = std::max(1, range.j1); j <= std::min(h, range.j2); ++j)
      for (int i = std::max(1, range.i1); i <= std::min(w, range.i2); ++i)
        if (auto wrong = cellWrong(i, j)) return wrong;
  }
  std::vector<uint8_t> view = ViewPixels(screen);
  // Only a frame smaller than the view leaves pixels outside it.
  if (watch.width == w && watch.height == h && (w < 48 || h < 32)) {
    const int viewWidth = kActualSizeView.x2 - kActualSizeView.x1 + 1;
    for (std::size_t at = 0; at < view.size(); ++at) {
      const int i = static_cast<int>(at) % viewWidth + 1, j = static_cast<int>(at) / viewWidth + 1;
      const bool outside = i > w || j > h;
      if (outside && view[at] != watch.view[at] && view[at] != 0)
        return "view pixel (" + std::to_string(i) + ", " + std::to_string(j) +
               ") outside the frame went from " + std::to_string(watch.view[at]) + " to " +
               std::to_string(view[at]);
    }
  }
  watch = {w, h, std::move(view)};
  screen.ForgetDrawn();
  return std::nullopt;
}

struct Options {
  uint64_t seed = 1;
  long events = 2000;
  fs::path data;
  fs::path failureScript = "soak-failure.sws";
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--seed")
      options.seed = std::stoull(value);
    else if (name == "--events")
      options.events = std::stol(value);
    else if (name == "--data-dir")
      options.data = value;
    else if (name == "--failure-script")
      options.failureScript = value;
    else
      return std::nullopt;
  }
  if (argc % 2 == 0 || options.data.empty() || options.events < 1) return std::nullopt;
  return options;
}

// Drive C holds a frame to load and links out of it that the disk view must not follow; the
// folder beside it holds what they lead to.
void MakeSandbox(const fs::path& driveC, const fs::path& outside) {
  fs::create_directories(driveC);
  fs::create_directories(outside);
  IntArray frame(386);
  frame[0] = 48;
  frame[1] = 32;
  for (int i = 2; i < frame.Size(); ++i)
    frame[i] = static_cast<int16_t>(0x1248 * i);
  const std::vector<uint8_t> file = EncodeMemoryImage(frame);
  for (const fs::path& path : {driveC / "HERO.SW", outside / "SECRET.SW"})
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
  fs::create_directory_symlink("../" + outside.filename().string(), driveC / "LINK");
  fs::create_symlink("../" + outside.filename().string() + "/SECRET.SW", driveC / "OUT.SW");
}

int Soak(const Options& options) {
  const auto began = std::chrono::steady_clock::now();
  std::string pattern = (fs::temp_directory_path() / "spritewerk-soak-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 2;
  const fs::path sandbox = pattern, driveC = sandbox / "C", outside = sandbox / "OUTSIDE";
  MakeSandbox(driveC, outside);
  // The editor reads its start-up files from a copy of the data folder, which must stay as it is.
  const fs::path data = sandbox / "DATA";
  fs::create_directories(data);
  for (const char* name : {"SWTITLE1.SW", "SWTITLE2.SW", "SWPATS.SW", "USERPATS.PAT"}) {
    std::error_code copyError;
    fs::copy_file(options.data / name, data / name, copyError);
    if (copyError) {
      std::fprintf(stderr, "spritewerk_soak: no %s in %s\n", name, options.data.c_str());
      return 2;
    }
  }
  const auto outsideBefore = Snapshot(outside);
  const auto dataBefore = Snapshot(data);

  const std::vector<std::string> events = MakeSoakEvents(options.seed, options.events);
  std::string text;
  for (const std::string& line : events)
    text += line + "\n";
  std::string error;
  const auto script = ParseScript(text, error);
  if (!script || script->size() != events.size()) {
    std::fprintf(stderr, "spritewerk_soak: the events do not parse: %s\n", error.c_str());
    return 2;
  }

  long passes = 0, runs = 0;
  std::size_t start = 0;
  std::optional<std::string> failure;
  while (start < script->size() && !failure) {
    Screen screen;
    DosDisk disk({{'C', driveC}}, 'C', data);
    HeadlessDriver driver(
        std::vector<ScriptCommand>(script->begin() + static_cast<long>(start), script->end()),
        "soak", screen, disk, ScriptPlaces{driveC, sandbox, data}, 1e13,
        [](int status) { throw RunEnded{status}; });
    Watchdog watchdog(driver);
    CountingDisk counting(disk);
    long savesChecked = -1;
    Services services{screen, watchdog, watchdog, watchdog, watchdog, counting};
    driver.Attach(services);
    Editor editor(services);
    Watch watch;
    ++runs;
    try {
      const int status = RunStartup(editor, [&] {
        ++passes;
        watchdog.Progress();
        if (auto wrong = CheckEditor(editor, watch)) throw SoakFailure{*wrong};
        if (counting.saves != savesChecked) {
          savesChecked = counting.saves;
          if (Snapshot(outside) != outsideBefore || Snapshot(data) != dataBefore)
            throw SoakFailure{"a folder beside drive C changed"};
        }
      });
      if (status != 0) failure = "the editor ended with status " + std::to_string(status);
    } catch (const RunEnded& ended) {
      if (ended.status != kScriptPassed)
        failure = "the driver ended with status " + std::to_string(ended.status);
    } catch (const SoakFailure& wrong) {
      failure = wrong.what;
    }
    // A save in the pass that ended the editor has not been looked at yet.
    if (!failure && counting.saves != savesChecked &&
        (Snapshot(outside) != outsideBefore || Snapshot(data) != dataBefore))
      failure = "a folder beside drive C changed";
    const std::size_t started = driver.CommandsStarted();
    if (failure) {
      const std::size_t last = start + (started == 0 ? 0 : started - 1);
      std::fprintf(stderr, "spritewerk_soak: seed %llu, event %zu (%s), pass %ld: %s\n",
                   static_cast<unsigned long long>(options.seed), last + 1, events[last].c_str(),
                   passes, failure->c_str());
      std::ofstream out(options.failureScript);
      out << "# The soak's events from the start of the editor run that failed (seed "
          << options.seed << ", events " << start + 1 << " to " << last + 1 << "):\n# " << *failure
          << "\n";
      for (std::size_t n = start; n <= last; ++n)
        out << events[n] << "\n";
    }
    start += started == 0 ? 1 : started;
  }
  if (!failure && (Snapshot(data) != dataBefore || Snapshot(outside) != outsideBefore)) {
    failure = "a folder beside drive C changed";
    std::fprintf(stderr, "spritewerk_soak: seed %llu: %s\n",
                 static_cast<unsigned long long>(options.seed), failure->c_str());
  }
  long files = 0;
  std::error_code listError;
  for (fs::recursive_directory_iterator it(driveC, listError), end; !listError && it != end;
       it.increment(listError))
    files += it->is_regular_file(listError) ? 1 : 0;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf(
      "seed %llu: %zu events, %ld passes checked, %ld editor runs, %ld files on drive C at the "
      "end, %.1f s: %s\n",
      static_cast<unsigned long long>(options.seed), events.size(), passes, runs, files, seconds,
      failure ? "FAILED" : "0 invariant failures");
  std::error_code ignored;
  fs::remove_all(sandbox, ignored);
  return failure ? 1 : 0;
}

}  // namespace
}  // namespace sw::soak

int main(int argc, char** argv) {
  const auto options = sw::soak::ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: spritewerk_soak --data-dir DIR [--seed N] [--events N] "
                 "[--failure-script FILE]\n");
    return 2;
  }
  return sw::soak::Soak(*options);
}
