#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/Editor.h"
#include "toolkit/InputLoop.h"

namespace sw {

// The full-screen file list: the chosen name, or "" when aborted or nothing matched.
std::string ChooseFile(Editor& editor, const std::string& path, const std::string& mask);

inline constexpr int kFileListColumns = 5;
inline constexpr int kFileListRows = 23;

// The list while the user moves its arrow: the names as listed, five to a text row from row 2
// ("" where there is none), the arrow's list column (from 1) and text row, and where it is drawn.
struct FileListState {
  std::array<std::array<std::string, kFileListRows>, kFileListColumns> names;
  GridSelection selection{1, 2, 1, kFileListColumns, 2, kFileListRows + 1};
  int arrowRow = 2;
  int arrowCol = 1;
  bool waiting = false;  // the arrow is drawn and the pointer shown for the next input
};

// One input of the list: the arrows move the arrow without wrapping, Enter takes the name under
// it and Esc gives up ("" as the result); a press in the list takes the name under it, one on the
// bottom bar's "[Esc] to abort." gives up. A choice of an empty place is no choice.
std::optional<std::string> StepFileList(Editor& editor, FileListState& list,
                                        const ModalInput& input);

}  // namespace sw
