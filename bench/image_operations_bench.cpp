#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchEditor.h"
#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "operations/ImageOperations.h"

namespace {

// Every read of the keyboard gives the next of the answers, round and round, so the rotation's
// warning and the replacement's two colour picks run straight through.
struct AnswerKeys : sw::Keyboard {
  std::vector<std::string> answers{"Y"};
  std::size_t next = 0;
  std::string ReadKey() override {
    const std::string& key = answers[next];
    next = (next + 1) % answers.size();
    return key;
  }
};

// A full 48 x 32 frame in which no two neighbouring pixels share a colour, so a quarter turn
// moves nearly every pixel to one of another colour and its edit-grid cell is repainted.
struct Bench : bench::BenchEditor {
  AnswerKeys keys;
  Bench() : BenchEditor(keys) {
    FillFrame();
    sw::RefreshEditGrid(editor);
  }
};

void RotateFullFrame(benchmark::State& state) {
  Bench bench;
  for (auto _ : state)
    sw::RotateImage(bench.editor, sw::RotateDirection::Right);
}
BENCHMARK(RotateFullFrame)->Unit(benchmark::kMillisecond);

// The runs take turns: colour 8 becomes 9 (the current colour 8, one step up, 9), then 9 becomes
// 8 again, so every run changes real pixels and repaints their cells: 96 in the first run, the same
// 192 in every later one.
void ReplaceColorInFullFrame(benchmark::State& state) {
  Bench bench;
  bench.keys.answers = {"\r", ">", "\r", "\r", "<", "\r"};
  for (auto _ : state)
    sw::ReplaceImageColor(bench.editor);
}
BENCHMARK(ReplaceColorInFullFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
