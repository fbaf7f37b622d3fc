// A frame-set load on any pair of files, from the path question on: the ".SET" description and
// its checks, the frames file's checks, the ten reads with their test draws, the frame-size
// question, the palette and the placing of the frames in sequence or one by one. The input's
// first byte chooses the mode, its second how many of the following bytes form the description;
// the rest is the frames file. Whatever the files, the editor's state holds.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "files/FrameSets.h"
#include "fuzz/FuzzEditor.h"

using namespace sw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  fuzz::FuzzEditor& rig = fuzz::SharedFuzzEditor();
  const std::size_t setBytes = std::min<std::size_t>(data[1], size - 2);
  rig.WriteFile("F.SET", std::span<const uint8_t>(data + 2, setBytes));
  rig.WriteFile("F.FRM", std::span<const uint8_t>(data + 2 + setBytes, size - 2 - setBytes));
  Editor& editor = rig.Started();
  editor.FileMask = "F.FRM";
  // Yes to the path and to the mask, Enter on the one file listed, Yes to " Load File:"; every
  // later question and pick takes Yes or Enter, so a random load places each frame in turn.
  rig.Keys().keys = {"Y", "Y", "\r", "Y"};
  rig.Keys().closing = {"Y", "\r"};
  if (data[0] % 2 == 0) {
    LoadSequentialFrames(editor);
  } else {
    LoadRandomFrames(editor);
  }
  fuzz::CheckEditorState(editor);
  return 0;
}
