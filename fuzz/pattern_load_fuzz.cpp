// The Shape menu's pattern load on any file, from the path question on: the file list, the load
// confirmation, the checks, the read, and the " PATTERN PALETTE MISMATCH" question answered by
// the input's first byte. Whatever the file, the editor's state holds, and the patterns and the
// palette change only to what the file holds.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "formats/PatternFile.h"
#include "fuzz/FuzzEditor.h"
#include "tools/PaletteFiles.h"

using namespace sw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  fuzz::FuzzEditor& rig = fuzz::SharedFuzzEditor();
  const std::span<const uint8_t> file(data + 1, size - 1);
  rig.WriteFile("F.PAT", file);
  Editor& editor = rig.Started();
  const Palette palette = editor.PaletteArray;
  const auto patterns = editor.UserPatterns;
  // Yes to the path, Enter on the one file listed, Yes to " Load File:"; the mismatch question
  // then takes Yes, No or Abort.
  static const char* const kAnswers[] = {"Y", "N", "A"};
  rig.Keys().keys = {"Y", "\r", "Y"};
  rig.Keys().closing = {kAnswers[data[0] % 3]};
  LoadPatternFile(editor);
  fuzz::CheckEditorState(editor);
  if (editor.PaletteArray != palette || editor.UserPatterns != patterns) {
    const auto decoded = DecodePatternFile(file);
    if (!decoded) std::abort();
    if (editor.PaletteArray != palette && editor.PaletteArray != decoded->palette) std::abort();
  }
  return 0;
}
