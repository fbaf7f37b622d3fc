#include "fuzz/FuzzEditor.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/Palette.h"
#include "core/ScreenRegions.h"
#include "shell/Initialise.h"
#include "shell/Startup.h"

namespace sw::fuzz {

namespace fs = std::filesystem;

namespace {

fs::path MakeFolder() {
  std::string pattern = (fs::temp_directory_path() / "spritewerk-fuzz-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's, so `pattern` holds the real folder afterwards.
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

}  // namespace

FuzzEditor::FuzzEditor()
    : folder_(MakeFolder()),
      disk_({{'C', folder_}}, 'C', fs::path()),
      services_{screen, keyboard_, mouse_, clock_, speaker_, disk_} {}

FuzzEditor::~FuzzEditor() {
  std::error_code ignored;
  // The error_code form reports a failed removal instead of throwing out of the destructor.
  fs::remove_all(folder_, ignored);
}

void FuzzEditor::WriteFile(std::string_view name, std::span<const uint8_t> bytes) {
  // The stream closes on return, so the bytes are written out before the editor opens the file.
  std::ofstream out(folder_ / fs::path(name), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

Editor& FuzzEditor::Fresh() {
  // The old editor goes before its devices are reset. They are assigned in place because
  // `services_` was built from these very objects.
  editor_.reset();
  keyboard_ = DismissingKeyboard();
  clock_ = SteppingClock();
  screen = Screen();
  editor_ = std::make_unique<Editor>(services_);
  return *editor_;
}

Editor& FuzzEditor::Started() {
  if (started_) {
    editor_.reset();
    keyboard_ = DismissingKeyboard();
    clock_ = SteppingClock();
    screen = *startedScreen_;
    editor_ = std::make_unique<Editor>(*started_);
    return *editor_;
  }
  Editor& editor = Fresh();
  BuildCursorImages(editor);
  DrawMainScreen(editor);
  // CheckEditorState expects 2 elements of the current page's array and the full size of the
  // others.
  editor.FramePage[1].Redim(2);
  for (int page = 2; page <= 6; ++page) {
    IntArray& array = editor.FramePage[static_cast<std::size_t>(page)];
    array.Redim(kPageArraySize);
    // Copies the storage area off the screen, so DrawMainScreen must have run.
    editor.screen.GetImage(kStorageArea, array);
  }
  FillSlotTable(editor);
  editor.OrdinalNames = MakeOrdinalNames();
  // The copy shares the services, which are this rig's and outlive it.
  started_ = std::make_unique<Editor>(editor);
  // Both snapshots are taken before the caller can change anything, and the branch above relies on
  // having the two together.
  startedScreen_ = std::make_unique<Screen>(screen);
  return editor;
}

void CheckEditorState(const Editor& editor) {
  for (int page = 1; page <= 6; ++page) {
    // With CurrentPage 3, array 3 must have 2 elements and the other five kPageArraySize.
    const int expected = page == editor.CurrentPage ? 2 : kPageArraySize;
    if (editor.FramePage[static_cast<std::size_t>(page)].Size() != expected) std::abort();
  }
  if (editor.FrameWidth < 1 || editor.FrameWidth > 48 || editor.FrameHeight < 1 ||
      editor.FrameHeight > 32) {
    std::abort();
  }
  if (!HoldsEgaColors(editor.PaletteArray)) std::abort();
  for (int attribute = 0; attribute < 16; ++attribute) {
    if (editor.screen.PaletteEntry(attribute) !=
        editor.PaletteArray[static_cast<std::size_t>(attribute)]) {
      std::abort();
    }
  }
}

FuzzEditor& SharedFuzzEditor() {
  // Destroyed at normal process exit, which is when the temporary folder is removed.
  static FuzzEditor editor;
  return editor;
}

}  // namespace sw::fuzz
