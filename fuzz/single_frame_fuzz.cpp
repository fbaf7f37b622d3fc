// A single-frame load on any file, step by step as the Disk menu's load takes it once the user has
// chosen the file: the type and size checks, the guarded load, the view check and ShowLoadedFrame.
// Whatever the file, nothing outside the actual-size view may change.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "core/ScreenRegions.h"
#include "files/FrameFiles.h"
#include "formats/MemoryImage.h"
#include "fuzz/FuzzEditor.h"

using namespace sw;

namespace {

constexpr const char* kName = "C:\\FRAME.SW";

// Row by row with memcmp, so that the comparison costs the fuzzer little of its time.
bool SameOutsideView(const Screen& now, const Screen& then) {
  const uint8_t* a = now.Pixels().data();
  const uint8_t* b = then.Pixels().data();
  const auto span = [](int from, int to) { return static_cast<std::size_t>(to - from); };
  for (int y = 0; y < kScreenHeight; ++y, a += kScreenWidth, b += kScreenWidth) {
    if (y < kActualSizeView.y1 || y > kActualSizeView.y2) {
      if (std::memcmp(a, b, kScreenWidth) != 0) return false;
    } else if (std::memcmp(a, b, span(0, kActualSizeView.x1)) != 0 ||
               std::memcmp(a + kActualSizeView.x2 + 1, b + kActualSizeView.x2 + 1,
                           span(kActualSizeView.x2 + 1, kScreenWidth)) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::FuzzEditor& rig = fuzz::SharedFuzzEditor();
  rig.WriteFile("FRAME.SW", std::span<const uint8_t>(data, size));
  Editor& editor = rig.Fresh();
  const Screen before = rig.screen;

  IntArray loaded(501);
  if (CheckImageFileType(editor, kMemoryImageSignature, kName) == 0 &&
      CheckSingleFrameSize(editor, kName) == 0) {
    LoadImageBlock(editor, kName, loaded, 0);
    // ShowLoadedFrame refuses on its own what the view check refuses, so it is given every
    // loaded picture, fitting or not.
    if (editor.ErrorFlag == 0) {
      const bool fits = LoadedFrameFitsView(loaded);
      ShowLoadedFrame(editor, loaded);
      if (fits != (editor.ErrorFlag == 0)) std::abort();
    }
  }
  // Every failure box is closed by now, so all but the view is as it was.
  if (!SameOutsideView(rig.screen, before)) std::abort();
  return 0;
}
