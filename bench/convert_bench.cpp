#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "convert/Convert.h"
#include "convert/ConvertInputs.h"
#include "convert/GifFile.h"
#include "convert/Pictures.h"
#include "formats/FrameImage.h"
#include "formats/MemoryImage.h"
#include "formats/SetFile.h"
#include "png/Png.h"

namespace {

namespace fs = std::filesystem;

// The largest set the editor saves: 84 frames of 48 x 32, every pixel a random attribute so that
// no encoder gets an easy picture.
constexpr int kFrames = 84;
constexpr int kWidth = 48;
constexpr int kHeight = 32;

struct LargestSet {
  LargestSet() {
    folder = fs::temp_directory_path() / ("spritewerk-convert-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::mt19937 random(84);
    const int step = sw::ImageArraySize(kWidth, kHeight);
    sw::IntArray words(kFrames * step);
    for (int k = 0; k < kFrames; ++k) {
      sw::FramePixels frame(kWidth, kHeight);
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
          frame.Set(x, y, static_cast<int>(random() % 16));
      }
      sw::EncodeFrameImage(frame, words, k * step);
    }
    Write("WALK.FRM", sw::EncodeMemoryImage(words));
    Write("WALK.SET", sw::EncodeSetFile({kFrames, kWidth, kHeight, step, sw::kProgramPalette}));
  }
  ~LargestSet() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // One run of the converter in the folder, as from the command line; stops the benchmark when
  // it fails.
  void Convert(benchmark::State& state, const std::vector<std::string>& args) const {
    std::ostringstream out;
    std::ostringstream err;
    std::vector<std::string> forced = args;
    forced.push_back("--force");
    if (sw::RunConvert(forced, "bench", out, err) != 0) state.SkipWithError(err.str().c_str());
  }

  fs::path folder;
};

const LargestSet& Set() {
  static const LargestSet set;
  fs::current_path(set.folder);
  return set;
}

// What the task asks for, as a user runs it: the set read from its two files, converted to a
// sheet with its index, an animated GIF and 84 PNGs, every file written whole beside it.
void SheetGifAndPngs(benchmark::State& state) {
  const LargestSet& set = Set();
  for (auto _ : state) {
    set.Convert(state, {"sheet", "WALK.FRM", "walk.png"});
    set.Convert(state, {"gif", "WALK.FRM", "walk.gif"});
    set.Convert(state, {"png", "WALK.FRM", "frame.png"});
  }
}
BENCHMARK(SheetGifAndPngs)->Unit(benchmark::kMillisecond);

void SheetOnly(benchmark::State& state) {
  const LargestSet& set = Set();
  for (auto _ : state)
    set.Convert(state, {"sheet", "WALK.FRM", "walk.png"});
}
BENCHMARK(SheetOnly)->Unit(benchmark::kMillisecond);

void GifOnly(benchmark::State& state) {
  const LargestSet& set = Set();
  for (auto _ : state)
    set.Convert(state, {"gif", "WALK.FRM", "walk.gif"});
}
BENCHMARK(GifOnly)->Unit(benchmark::kMillisecond);

void PngsOnly(benchmark::State& state) {
  const LargestSet& set = Set();
  for (auto _ : state)
    set.Convert(state, {"png", "WALK.FRM", "frame.png"});
}
BENCHMARK(PngsOnly)->Unit(benchmark::kMillisecond);

// The same three conversions in memory only: reading the set and encoding, no files written, to
// tell the encoders' share from the disk's.
void EncodingOnly(benchmark::State& state) {
  const LargestSet& set = Set();
  for (auto _ : state) {
    const auto source = sw::LoadFrames(set.folder / "WALK.FRM");
    if (!source) {
      state.SkipWithError("the set does not load");
      break;
    }
    const sw::Presentation plain;
    const sw::Sheet sheet = sw::MakeSheet(source->frames, source->cell, 12, source->palette, plain);
    benchmark::DoNotOptimize(sw::EncodePng(sheet.image));
    benchmark::DoNotOptimize(sw::SheetIndex(sheet, "walk.png", "WALK", plain));
    std::vector<sw::IndexedImage> shown;
    for (const sw::FramePixels& frame : source->frames)
      shown.push_back(sw::ShowFrame(frame, source->cell, source->palette, plain));
    benchmark::DoNotOptimize(sw::EncodeGif(shown, 10));
    for (const sw::IndexedImage& image : shown)
      benchmark::DoNotOptimize(sw::EncodePng(image));
  }
}
BENCHMARK(EncodingOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
