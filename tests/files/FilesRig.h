#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "screen/Screen.h"
#include "screen/TextReader.h"
#include "tests/support/TestSupport.h"

namespace sw::test {

// The test rig's keyboard, with a copy of the screen kept each time a key is taken, so a test can
// read a box as it stood while it waited for that key.
class WatchingKeyboard : public Keyboard {
 public:
  explicit WatchingKeyboard(TestRig& rig) : rig_(rig) {}
  std::string ReadKey() override {
    const bool keyWaiting = !rig_.input.events.empty() &&
                            std::holds_alternative<std::string>(rig_.input.events.front());
    if (keyWaiting) seen.push_back(rig_.screen);
    return rig_.keyboard.ReadKey();
  }
  std::vector<Screen> seen;

 private:
  TestRig& rig_;
};

// A TestRig whose editor reads the keys through a WatchingKeyboard.
struct FilesRig {
  FilesRig() {
    services = std::make_unique<Services>(
        Services{rig.screen, keyboard, rig.mouse, rig.clock, rig.speaker, *rig.disk});
    editor = std::make_unique<Editor>(*services);
  }
  // The screen as it was when the key numbered `n` (from 0) was taken.
  const Screen& SeenAtKey(std::size_t n) const { return keyboard.seen.at(n); }
  std::filesystem::path File(std::string_view name) const { return rig.folder / name; }

  TestRig rig;
  WatchingKeyboard keyboard{rig};
  std::unique_ptr<Services> services;
  std::unique_ptr<Editor> editor;
};

// Lines of a box: the row, the column and the text the cells there must show.
struct ShownLine {
  int row;
  int col;
  std::string text;
};

inline testing::AssertionResult ShowsLines(const Screen& screen,
                                           const std::vector<ShownLine>& lines) {
  for (const ShownLine& line : lines) {
    if (!CellsShow(screen, line.row, line.col, line.text)) {
      return testing::AssertionFailure()
             << "row " << line.row << ", column " << line.col << " reads \""
             << ReadCells(screen, line.row, line.col, static_cast<int>(line.text.size()))
             << "\", not \"" << line.text << "\"";
    }
  }
  return testing::AssertionSuccess();
}

// The bytes of a memory-image file holding `data`.
inline std::vector<uint8_t> MemoryImage(const std::vector<uint8_t>& data) {
  std::vector<uint8_t> bytes = {0xFD,
                                0,
                                0,
                                0,
                                0,
                                static_cast<uint8_t>(data.size() & 0xFF),
                                static_cast<uint8_t>(data.size() >> 8)};
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace sw::test
