// A title file on any bytes, through the load with its header check and its test draws. A file
// whose length field fits the border tiles is taken as "SWTITLE2.SW", any other as "SWTITLE1.SW",
// so the files the editor starts with serve as seeds as they are.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "formats/FrameImage.h"
#include "fuzz/FuzzEditor.h"
#include "shell/TitleScreen.h"

using namespace sw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  constexpr int kTileIntegers = ImageArraySize(32, 30);
  constexpr int kPictureIntegers = ImageArraySize(48, 32);
  const bool tiles = size >= 7 && data[5] + 256 * data[6] == 12 * kTileIntegers * 2;
  const int count = tiles ? 12 : 17;
  const int integers = tiles ? kTileIntegers : kPictureIntegers;
  const char* name = tiles ? "SWTITLE2.SW" : "SWTITLE1.SW";

  fuzz::FuzzEditor& rig = fuzz::SharedFuzzEditor();
  rig.WriteFile(name, std::span<const uint8_t>(data, size));
  Editor& editor = rig.Fresh();
  IntArray destination(count * integers + 1);
  const bool loaded = LoadTitleImages(editor, name, count, integers, destination);
  // A file that passed has pictures the screen would draw.
  if (loaded) {
    for (int i = 0; i < count; ++i)
      if (!CheckFrameImage(destination, i * integers, kMostFrameSize)) std::abort();
  }
  return 0;
}
