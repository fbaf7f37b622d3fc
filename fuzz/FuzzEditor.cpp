#include "fuzz/FuzzEditor.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace sw::fuzz {

namespace fs = std::filesystem;

namespace {

fs::path MakeFolder() {
  std::string pattern = (fs::temp_directory_path() / "spritewerk-fuzz-XXXXXX").string();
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
  fs::remove_all(folder_, ignored);
}

void FuzzEditor::WriteFile(std::string_view name, std::span<const uint8_t> bytes) {
  std::ofstream out(folder_ / fs::path(name), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

Editor& FuzzEditor::Fresh() {
  editor_.reset();
  screen = Screen();
  editor_ = std::make_unique<Editor>(services_);
  return *editor_;
}

FuzzEditor& SharedFuzzEditor() {
  static FuzzEditor editor;
  return editor;
}

}  // namespace sw::fuzz
