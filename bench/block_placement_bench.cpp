#include <benchmark/benchmark.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchEditor.h"
#include "core/Cursor.h"
#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "operations/BlockPlacement.h"
#include "shell/Initialise.h"

namespace {

// The placement is driven step by step here, so the keyboard is never read.
struct NoKeys : sw::Keyboard {
  std::string ReadKey() override { return ""; }
};

// A full frame in which no two neighbouring pixels share a colour, the cursor block built and the
// edit grid showing the frame.
struct Bench : bench::BenchEditor {
  NoKeys keys;
  Bench() : BenchEditor(keys) {
    sw::BuildCursorImages(editor);
    FillFrame();
    sw::RefreshEditGrid(editor);
  }
};

// One frame of a 60 Hz display.
constexpr double kDisplayFrameSeconds = 16.7e-3;

const std::string kRight = std::string(1, '\0') + char(77);
const std::string kLeft = std::string(1, '\0') + char(75);

// What the screen shows while the block waits at the cursor: the cursor and its markers.
void ShowPlacement(sw::Editor& editor, sw::BlockPlacement& placement) {
  sw::CursorOn(editor);
  sw::ShowCornerMarkers(editor, placement);
}

// The markers go and the cursor's cell is put back, as the end of the blink leaves them.
void HidePlacement(sw::Editor& editor, sw::BlockPlacement& placement) {
  sw::RemoveCornerMarkers(editor, placement);
  editor.screen.PutImage(6 * editor.CursorX - 5, 6 * editor.CursorY - 5 + editor.EditGridTop,
                         editor.CursorUnder, 0, sw::PutAction::Pset);
}

void MoveOneStep(sw::Editor& editor, sw::BlockPlacement& placement, const std::string& key) {
  HidePlacement(editor, placement);
  sw::StepPlacement(editor, sw::PlacementInput::Key(key));
  ShowPlacement(editor, placement);
}

// The 6 x 6 cells of the edit grid's lattice, over the whole screen, in which a pixel differs.
int CellsChanged(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after, int top) {
  std::set<std::pair<int, int>> cells;
  for (std::size_t k = 0; k < before.size(); ++k) {
    if (before[k] == after[k]) continue;
    const int x = static_cast<int>(k) % sw::kScreenWidth;
    const int y = static_cast<int>(k) / sw::kScreenWidth;
    cells.insert({(x - 1) / 6, (y - top - 1) / 6});
  }
  return static_cast<int>(cells.size());
}

// One step of a block of (w + 1) x (h + 1) from (10, 10), right and back left in turns: the markers
// and the cursor come off their cells and go on at the new place. The counters tell the cells whose
// pixels differ after one step, and the step's time as a share of a display frame (a plain ratio,
// which the report prints with a time unit's prefix: "60u" is 60 millionths).
void MoveBlockOneStep(benchmark::State& state) {
  Bench bench;
  sw::Editor& editor = bench.editor;
  editor.CursorX = 10;
  editor.CursorY = 10;
  sw::BlockPlacement placement;
  placement.w = static_cast<int>(state.range(0));
  placement.h = static_cast<int>(state.range(1));
  ShowPlacement(editor, placement);

  const std::vector<uint8_t> before = bench.screen.Pixels();
  MoveOneStep(editor, placement, kRight);
  const int changed = CellsChanged(before, bench.screen.Pixels(), editor.EditGridTop);
  MoveOneStep(editor, placement, kLeft);

  bool right = true;
  for (auto _ : state) {
    MoveOneStep(editor, placement, right ? kRight : kLeft);
    right = !right;
  }
  state.counters["cells_changed"] = changed;
  state.counters["share_of_display_frame"] =
      benchmark::Counter(kDisplayFrameSeconds, benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
}
BENCHMARK(MoveBlockOneStep)->Args({9, 9})->Args({0, 4})->Args({46, 6})->Args({1, 31});

}  // namespace

BENCHMARK_MAIN();
