#include "files/MessageBoxes.h"

#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {

void PrintBoxLines(Editor& editor, std::initializer_list<BoxLine> lines) {
  Screen& screen = editor.screen;
  screen.SetTextColor(15);
  for (const BoxLine& line : lines)
    screen.PrintAt(editor.WindowRow + line.row, editor.WindowCol + line.col, line.text);
}

void PrintPressSpace(Editor& editor, int row, int col) {
  PrintBoxLines(editor, {{row, col, " Press [SPACE] or the left"},
                         {row + 1, col, " mouse button to continue."}});
}

void ShowErrorBox(Editor& editor, std::initializer_list<BoxLine> lines, int pressRow,
                  int pressCol) {
  ShowAbortBox(editor);
  PrintBoxLines(editor, lines);
  PrintPressSpace(editor, pressRow, pressCol);
  WaitKeyOrClick(editor);
  CloseWindow(editor);
}

std::string ArrowAndName(std::string_view name, int width) {
  // A path of 28 characters and a name of 12 do not fit a box 30 cells wide. Text past the frame
  // would stay on the main screen after the window has put back what it covered, so a long name
  // loses its front, where the path is, and keeps the file name.
  const std::string arrow = " -> ";
  const std::size_t room = static_cast<std::size_t>(width) - arrow.size();
  if (name.size() <= room) return arrow + std::string(name);
  const std::string_view tail = name.substr(name.size() - (room - 3));
  return arrow + "..." + std::string(tail);
}

}  // namespace sw
