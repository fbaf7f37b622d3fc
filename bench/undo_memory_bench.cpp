// The memory of the undo history, counted by the history itself and seen by the system (the
// process's resident set), for 256 steps of three kinds:
//
//   - whole pages: a set of 84 sprites (the largest set there is) loaded from slot 1 over the
//     first page and a half, then Clear All Pages, and again, 128 times each. The sprites are the
//     15 drawn ones of the title pictures in turn; "noise" repeats it with frames whose every
//     pixel is random, which nothing packs;
//   - dots: one pixel of the active frame each.
//
// The resident set is read before and after the steps; "added_MB" is the difference.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/Editor.h"
#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "core/UndoRedo.h"
#include "disk/DosDisk.h"
#include "files/SetFrames.h"
#include "formats/MemoryImage.h"
#include "operations/EraseFrames.h"
#include "platform/Services.h"
#include "screen/Screen.h"
#include "shell/Initialise.h"

namespace {

constexpr int kFrames = 84;
constexpr int kArraySize = 386;

// Answers every question with Yes, on a clock that moves a millisecond at every reading.
struct YesKeys : sw::Keyboard {
  std::string ReadKey() override { return "Y"; }
};
struct NoMouse : sw::Mouse {
  bool Reset() override { return false; }
  void ShowPointer() override {}
  void HidePointer() override {}
  sw::ButtonPress QueryButton(int) override { return {}; }
};
struct SteppingClock : sw::Clock {
  double ClockSeconds() override { return now += 0.001; }
  double now = 43200.0;
};
struct Silent : sw::Speaker {
  void Beep() override {}
};

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// An editor after start-up: the main screen drawn and pages 2 to 6 holding the empty storage area.
struct MemoryBench {
  MemoryBench() : services{screen, keys, mouse, clock, speaker, disk} {
    sw::BuildCursorImages(editor);
    sw::DrawMainScreen(editor);
    editor.FramePage[1].Redim(2);
    for (int page = 2; page <= 6; ++page) {
      sw::IntArray& array = editor.FramePage[static_cast<std::size_t>(page)];
      array.Redim(sw::kPageArraySize);
      screen.GetImage(sw::kStorageArea, array);
    }
    sw::FillSlotTable(editor);
  }

  sw::Screen screen;
  YesKeys keys;
  NoMouse mouse;
  SteppingClock clock;
  Silent speaker;
  sw::DosDisk disk{
      {{'C', std::filesystem::temp_directory_path()}}, 'C', std::filesystem::temp_directory_path()};
  sw::Services services;
  sw::Editor editor{services};
};

// The 84 frames: the title pictures' 15 sprites (images 2 to 16 of SWTITLE1.SW) in turn, or noise.
sw::IntArray SetFrames(bool noise) {
  sw::IntArray frames(kFrames * kArraySize);
  if (noise) {
    std::mt19937 random(84);
    for (int k = 0; k < kFrames; ++k) {
      sw::SetFrameImageSize(frames, k * kArraySize, {48, 32});
      for (int e = 2; e < kArraySize; ++e)
        frames[k * kArraySize + e] = static_cast<int16_t>(random());
    }
    return frames;
  }
  std::ifstream in(std::string(SPRITEWERK_DATA_DIR) + "/SWTITLE1.SW", std::ios::binary);
  const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
  sw::IntArray title(17 * kArraySize);
  if (!sw::PlaceMemoryImage(file, title, 0).Ok()) {
    std::fprintf(stderr, "undo_memory_bench: SWTITLE1.SW cannot be read\n");
    std::exit(1);
  }
  for (int k = 0; k < kFrames; ++k) {
    for (int e = 0; e < kArraySize; ++e)
      frames[k * kArraySize + e] = title[(2 + k % 15) * kArraySize + e];
  }
  return frames;
}

void Report(benchmark::State& state, const sw::Editor& editor, long before) {
  const auto steps = static_cast<double>(editor.ChangeHistory.UndoCount());
  const auto bytes = static_cast<double>(editor.ChangeHistory.Bytes());
  state.counters["steps"] = steps;
  state.counters["history_MB"] = bytes / (1024.0 * 1024.0);
  state.counters["bytes_per_step"] = steps > 0 ? bytes / steps : 0;
  state.counters["added_MB"] = static_cast<double>(ResidentKilobytes() - before) / 1024.0;
}

void WholePageSteps(benchmark::State& state, bool noise) {
  for (auto _ : state) {
    MemoryBench bench;
    sw::Editor& editor = bench.editor;
    const sw::IntArray frames = SetFrames(noise);
    // A first step outside the count, so that whatever the history sets up once is in place.
    sw::RunAsStep(editor, [&] { bench.screen.SetPixel(303, 159, 1); });
    const long before = ResidentKilobytes();
    for (int n = 0; n < 128; ++n) {
      sw::RunAsStep(editor,
                    [&] { sw::PlaceSetFramesInSequence(editor, 1, kFrames, kArraySize, frames); });
      sw::RunAsStep(editor, [&] { sw::ClearAllPages(editor); });
    }
    Report(state, editor, before);
  }
}

void SpriteSetLoadsAndClears(benchmark::State& state) {
  WholePageSteps(state, false);
}
BENCHMARK(SpriteSetLoadsAndClears)->Unit(benchmark::kMillisecond)->Iterations(1);

void NoiseSetLoadsAndClears(benchmark::State& state) {
  WholePageSteps(state, true);
}
BENCHMARK(NoiseSetLoadsAndClears)->Unit(benchmark::kMillisecond)->Iterations(1);

void DotSteps(benchmark::State& state) {
  for (auto _ : state) {
    MemoryBench bench;
    sw::Editor& editor = bench.editor;
    sw::RunAsStep(editor, [&] { bench.screen.SetPixel(303, 159, 1); });
    const long before = ResidentKilobytes();
    for (int n = 0; n < 256; ++n) {
      sw::RunAsStep(editor, [&] {
        bench.screen.SetPixel(sw::kActualSizeView.x1 + n % 48, sw::kActualSizeView.y1 + n / 48, 9);
      });
    }
    Report(state, editor, before);
  }
}
BENCHMARK(DotSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
