#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/BenchEditor.h"
#include "core/FrameStore.h"
#include "core/Palette.h"
#include "core/ScreenRegions.h"
#include "core/UndoRedo.h"
#include "files/SetFrames.h"

namespace {

// A display frame at 60 Hz, the yardstick the figures are given against.
constexpr double kDisplayFrameSeconds = 16.7e-3;
// A set that fills all six pages: 288 frames of 48 x 32, 386 elements each.
constexpr int kFrames = 6 * sw::kSlotsPerPage;
constexpr int kArraySize = 386;

struct NoKeys : sw::Keyboard {
  std::string ReadKey() override { return ""; }
};

// An editor whose six pages and active frame are full of busy pictures, so that a set load over
// them changes nearly every element of every page.
struct Bench : bench::BenchEditor {
  NoKeys keys;
  sw::IntArray frames{kFrames * kArraySize};

  Bench() : BenchEditor(keys) {
    sw::FillSlotTable(editor);
    FillFrame();
    for (int page = 1; page <= 6; ++page) {
      FillStorageArea(page);
      sw::IntArray& array = editor.FramePage[static_cast<std::size_t>(page)];
      array.Redim(sw::kPageArraySize);
      screen.GetImage(sw::kStorageArea, array);
    }
    editor.FramePage[1].Redim(2);
    FillStorageArea(1);
    // The set's frames: other colours than the pages hold.
    for (int k = 0; k < kFrames; ++k) {
      for (int j = 0; j < 32; ++j) {
        for (int i = 0; i < 48; ++i)
          screen.SetPixel(sw::kActualSizeView.x1 + i, sw::kActualSizeView.y1 + j,
                          (i * 7 + j * 3 + k) % 16);
      }
      screen.GetImage(sw::kActualSizeView, frames, k * kArraySize);
    }
    FillFrame();
  }

  void FillStorageArea(int page) {
    for (int y = sw::kStorageArea.y1; y <= sw::kStorageArea.y2; ++y) {
      for (int x = sw::kStorageArea.x1; x <= sw::kStorageArea.x2; ++x)
        screen.SetPixel(x, y, (x + 2 * y + page) % 16);
    }
  }

  // What a set load of 288 frames from slot 1 does to the work: all six pages placed, the page
  // turned five times and back to where it ends, the view cleared and the palette taken over.
  void LoadSet() {
    screen.ClearRect(sw::kActualSizeBand);
    sw::PlaceSetFramesInSequence(editor, 1, kFrames, kArraySize, frames);
    sw::TakeOverPalette(editor, editor.ProgramPalette);
  }
};

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Undo and redo of the largest step, a set load over all six pages: the pages patched back where
// they are kept, the page in view turned, the view and the edit grid, the status box, the prompt
// area and the palette. The figure is one undo or one redo, against a display frame.
void UndoAndRedoSetLoad(benchmark::State& state) {
  Bench bench;
  sw::Editor& editor = bench.editor;
  sw::RunAsStep(editor, [&] { bench.LoadSet(); });
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    sw::UndoChange(editor);
    sw::RedoChange(editor);
    seconds += Seconds(start);
  }
  const double perChange = seconds / static_cast<double>(2 * state.iterations());
  state.counters["ms_per_undo_or_redo"] = perChange * 1e3;
  state.counters["of_display_frame"] = perChange / kDisplayFrameSeconds;
  state.counters["step_kB"] = static_cast<double>(editor.ChangeHistory.Bytes()) / 1024.0;
}
BENCHMARK(UndoAndRedoSetLoad)->Unit(benchmark::kMillisecond);

// What keeping a step adds to every command: the work noted before and after, and compared. Here
// with a command that changes nothing, and with the set load (whose own work is not counted).
void KeepNoChange(benchmark::State& state) {
  Bench bench;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    sw::RunAsStep(bench.editor, [] {});
    seconds += Seconds(start);
  }
  state.counters["of_display_frame"] =
      seconds / static_cast<double>(state.iterations()) / kDisplayFrameSeconds;
}
BENCHMARK(KeepNoChange)->Unit(benchmark::kMicrosecond);

void KeepSetLoad(benchmark::State& state) {
  Bench bench;
  sw::Editor& editor = bench.editor;
  double seconds = 0;
  for (auto _ : state) {
    // Undone first, so that every load changes the pages again; the undo is not counted.
    sw::UndoChange(editor);
    const auto start = std::chrono::steady_clock::now();
    sw::BeginStep(editor);
    seconds += Seconds(start);
    bench.LoadSet();
    const auto kept = std::chrono::steady_clock::now();
    sw::KeepChange(editor);
    seconds += Seconds(kept);
  }
  state.counters["of_display_frame"] =
      seconds / static_cast<double>(state.iterations()) / kDisplayFrameSeconds;
}
BENCHMARK(KeepSetLoad)->Unit(benchmark::kMillisecond);

// The memory of steps that change the whole 48 x 32 active frame, as an inversion does: 256 of
// them, and one on average.
void FullFrameSteps(benchmark::State& state) {
  Bench bench;
  sw::Editor& editor = bench.editor;
  for (auto _ : state) {
    editor.ChangeHistory = sw::UndoHistory{};
    editor.WorkAsNoted.Forget();
    for (int n = 0; n < 256; ++n) {
      sw::RunAsStep(editor, [&] {
        for (int j = 0; j < 32; ++j) {
          for (int i = 0; i < 48; ++i) {
            const int x = sw::kActualSizeView.x1 + i, y = sw::kActualSizeView.y1 + j;
            bench.screen.SetPixel(x, y, 15 - bench.screen.GetPixel(x, y));
          }
        }
      });
    }
  }
  const auto bytes = static_cast<double>(editor.ChangeHistory.Bytes());
  state.counters["steps"] = static_cast<double>(editor.ChangeHistory.UndoCount());
  state.counters["all_kB"] = bytes / 1024.0;
  state.counters["bytes_per_step"] = bytes / 256.0;
}
BENCHMARK(FullFrameSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
