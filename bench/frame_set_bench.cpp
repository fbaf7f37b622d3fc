#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchEditor.h"
#include "core/FrameStore.h"
#include "core/ScreenRegions.h"
#include "files/FrameFiles.h"
#include "files/FrameSets.h"
#include "files/SetFrames.h"
#include "formats/MemoryImage.h"

namespace {

// One frame of a 60 Hz display.
constexpr double kDisplayFrameSeconds = 16.7e-3;
// The largest set: 84 frames of 48 x 32, 386 elements each.
constexpr int kFrames = 84;
constexpr int kArraySize = 386;

// Files kept in memory, so the figures are the editor's own work and no disk's.
class MemoryDisk : public sw::Disk {
 public:
  char CurrentDrive() override { return 'C'; }
  long long DriveFreeBytes(std::string_view) override { return 1 << 30; }
  std::string FindFirst(std::string_view) override { return ""; }
  std::string FindNext() override { return ""; }
  bool SaveMemoryImage(std::string_view name, const sw::IntArray& block, int first,
                       int lengthBytes) override {
    auto file = sw::EncodeMemoryImage(block, first, lengthBytes);
    if (!file) return false;
    files[std::string(name)] = std::move(file).Take();
    ++saves;
    return true;
  }
  bool LoadMemoryImage(std::string_view name, sw::IntArray& destination, int first) override {
    const auto found = files.find(std::string(name));
    return found != files.end() && sw::PlaceMemoryImage(found->second, destination, first).Ok();
  }
  std::optional<std::vector<uint8_t>> ReadBytes(std::string_view, std::size_t) override {
    return std::nullopt;
  }
  std::string StartupFileName(std::string_view name) override { return std::string(name); }

  std::map<std::string, std::vector<uint8_t>> files;
  int saves = 0;
};

// The keys of one save, given again and again.
class RepeatingKeys : public sw::Keyboard {
 public:
  explicit RepeatingKeys(std::vector<std::string> keys) : keys_(std::move(keys)) {}
  std::string ReadKey() override {
    const std::string key = keys_[next_];
    next_ = (next_ + 1) % keys_.size();
    return key;
  }

 private:
  std::vector<std::string> keys_;
  std::size_t next_ = 0;
};

// A clock that moves on a millisecond at every reading, so the picks' blinking waits end.
struct SteppingClock : sw::Clock {
  double ClockSeconds() override { return now += 0.001; }
  double now = 43200.0;
};

std::string Extended(int scanCode) {
  return std::string(1, '\0') + char(scanCode);
}

// An editor whose pages all hold frames in which no two neighbouring pixels share a colour.
struct SetBench {
  explicit SetBench(std::vector<std::string> keyList)
      : keys(std::move(keyList)),
        services{screen, keys, mouse, clock, speaker, disk},
        editor(services) {
    for (int page = 1; page <= 6; ++page) {
      for (int slot = 1; slot <= sw::kSlotsPerPage; ++slot) {
        for (int j = 0; j < 32; ++j) {
          for (int i = 0; i < 48; ++i)
            screen.SetPixel(sw::SlotX(slot) + i, sw::SlotY(slot) + j, (i * 3 + j * 5 + page) % 16);
        }
      }
      sw::IntArray& array = editor.FramePage[static_cast<std::size_t>(page)];
      array.Redim(sw::kPageArraySize);
      screen.GetImage(sw::kStorageArea, array);
    }
    editor.FramePage[1].Redim(2);
  }

  sw::Screen screen;
  RepeatingKeys keys;
  bench::BenchEditor::NoMouse mouse;
  SteppingClock clock;
  bench::BenchEditor::Silent speaker;
  MemoryDisk disk;
  sw::Services services;
  sw::Editor editor;
};

void ReportShare(benchmark::State& state) {
  state.counters["share_of_display_frame"] =
      benchmark::Counter(kDisplayFrameSeconds, benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
}

// The whole sequential save of the largest set, from the first pick to the saved notice: slot 1
// of page 1 to slot 36 of page 2, the pages turned back to page 1, the 84 captures, the dialogs,
// and both files encoded. The picks' blinking waits are included as the clock polls they make.
void SaveLargestSetSequentially(benchmark::State& state) {
  std::vector<std::string> keys = {Extended(73), "\r", Extended(81), Extended(80), Extended(80)};
  for (int step = 0; step < 11; ++step)
    keys.push_back(Extended(77));
  for (const char* key : {"\r", "y", "w", "a", "l", "k", "\r", "y", " "})
    keys.emplace_back(key);
  SetBench bench(keys);
  sw::Editor& editor = bench.editor;
  // Each save starts on page 2 and ends there, on its LAST frame's page.
  sw::NextPage(editor);
  for (auto _ : state)
    sw::SaveFrameSet(editor, 1, 0, 0, sw::IntArray{});
  state.counters["files_written"] =
      benchmark::Counter(bench.disk.saves, benchmark::Counter::kAvgIterations);
  state.counters["frames_file_bytes"] = static_cast<double>(bench.disk.files["WALK"].size());
  ReportShare(state);
}
BENCHMARK(SaveLargestSetSequentially)->Unit(benchmark::kMillisecond);

// The compute of loading the largest set once its checks have passed: the frames read from the
// file's bytes, test-drawn, the view cleared, and placed in sequence from slot 1 with a page turn.
void LoadLargestSet(benchmark::State& state) {
  SetBench bench({" "});
  sw::Editor& editor = bench.editor;
  sw::IntArray frames(kFrames * kArraySize + 1);
  for (int k = 0; k < kFrames; ++k) {
    const int slot = k % sw::kSlotsPerPage + 1;
    bench.screen.GetImage(sw::SlotX(slot), sw::SlotY(slot), sw::SlotX(slot) + 47,
                          sw::SlotY(slot) + 31, frames, k * kArraySize);
  }
  sw::SaveImageBlock(editor, "WALK", frames, 0, 2 * kFrames * kArraySize);
  int placed = 0;
  for (auto _ : state) {
    editor.ErrorFlag = 0;
    sw::LoadImageBlock(editor, "WALK", frames, 0);
    placed += sw::TestSetFrames(editor, kFrames, kArraySize, frames);
    editor.screen.ClearRect(sw::kActualSizeBand);
    sw::PlaceSetFramesInSequence(editor, 1, kFrames, kArraySize, frames);
    placed -= editor.ErrorFlag;
  }
  state.counters["sets_placed"] = benchmark::Counter(placed, benchmark::Counter::kAvgIterations);
  ReportShare(state);
}
BENCHMARK(LoadLargestSet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
