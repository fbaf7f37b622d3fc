// The Color menu's palette load on any file, from the path question on: the file list, the load
// confirmation, the header and length checks, the read and the palette's colours. Whatever the
// file, the editor's state holds, and the palette changes only to a palette the file holds.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "formats/PaletteFile.h"
#include "fuzz/FuzzEditor.h"
#include "tools/PaletteFiles.h"

using namespace sw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::FuzzEditor& rig = fuzz::SharedFuzzEditor();
  const std::span<const uint8_t> file(data, size);
  rig.WriteFile("F.PAL", file);
  Editor& editor = rig.Started();
  const Palette before = editor.PaletteArray;
  // Yes to the path, Enter on the one file listed, Yes to " Load File:".
  rig.Keys().keys = {"Y", "\r", "Y"};
  LoadPaletteFile(editor);
  fuzz::CheckEditorState(editor);
  if (editor.PaletteArray != before) {
    const auto decoded = DecodePaletteFile(file);
    if (!decoded || *decoded != editor.PaletteArray) std::abort();
  }
  return 0;
}
