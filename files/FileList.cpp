#include "files/FileList.h"

#include <algorithm>
#include <array>
#include <string>

#include "files/MessageBoxes.h"
#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {

namespace {

constexpr int kListColumns = kFileListColumns;
constexpr int kListRows = kFileListRows;
constexpr int kCellHeight = 14;  // pixel rows of a text row in the 25-row grid
constexpr int kColumnWidth = 128;

using FileTable = decltype(FileListState::names);

// Turns the text row in the band from `top` to `top` + 13 into dark text on a bar of colour 15:
// the text is lifted off, the band painted from the line along `lineY` outwards, and the text
// put back with XOR, which darkens exactly its lit pixels.
void InvertBand(Screen& screen, int top, int lineY, int fillY) {
  IntArray text(ImageArraySize(640, kCellHeight) + 1);
  screen.GetImage(0, top, 639, top + kCellHeight - 1, text);
  screen.ClearRect(0, top, 639, top + kCellHeight - 1);
  screen.DrawLine(0, lineY, 639, lineY, 15);
  screen.FloodFill(0, fillY, 15, 15);
  screen.PutImage(0, top, text, 0, PutAction::Xor);
}

// Lists the names the search yields, five to a text row from row 2, and keeps them in the table.
// The table has room for 115; the search is not asked for more.
void ListFiles(Editor& editor, const std::string& first, FileTable& table) {
  Screen& screen = editor.screen;
  screen.PrintAt(2, 3, first);
  table[0][0] = first;
  int c = 0;
  int r = 0;
  for (;;) {
    const std::string name = editor.disk.FindNext();
    if (name.empty()) break;
    ++c;
    screen.PrintAt(r + 2, 16 * c + 3, name);
    table[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = name;
    if (c == kListColumns - 1) {
      c = -1;
      ++r;
    }
    if (r > kListRows - 1) break;
  }
}

void ShowNothingFound(Editor& editor, const std::string& path, const std::string& mask) {
  Screen& screen = editor.screen;
  screen.SetTextRows(43);
  OpenWindow(editor, 25, 10, 32, 16);
  const std::string dashes(30, '-');
  PrintBoxLines(editor, {{0, 0, dashes},
                         {1, 0, "|     *** FILE ERROR ***     |"},
                         {2, 0, dashes},
                         {4, 0, " No files found matching:"},
                         {6, 0, " PATH:"},
                         {7, 0, " " + (path.empty() ? std::string("(default)") : path)},
                         {9, 0, " MASK:"},
                         {10, 0, " " + mask}});
  PrintPressSpace(editor, 12, 1);
  WaitKeyOrClick(editor);
  CloseWindow(editor);
  screen.ClearScreen();
}

const std::string& NameAt(const FileTable& table, int cc, int rr) {
  return table[static_cast<std::size_t>(cc - 1)][static_cast<std::size_t>(rr - 2)];
}

}  // namespace

std::string ChooseFile(Editor& editor, const std::string& path, const std::string& mask) {
  Screen& screen = editor.screen;
  const std::string spec = path + mask;
  screen.SetTextRows(25);
  screen.SetTextColor(15);
  screen.PrintAt(1, 1, " Searching - " + spec);
  InvertBand(screen, 0, 13, 0);

  const std::string first = editor.disk.FindFirst(spec);
  if (first.empty()) {
    ShowNothingFound(editor, path, mask);
    return {};
  }
  FileListState list;
  ListFiles(editor, first, list.names);
  screen.PrintAt(25, 1,
                 " Use the cursor keys or the mouse to select a file. Press [Esc] to abort.");
  InvertBand(screen, 336, 336, 349);

  // The arrow is drawn again and the pointer shown once per input, not once per poll.
  const auto showArrow = [&] {
    if (list.waiting) return;
    screen.PrintAt(list.arrowRow, list.arrowCol, "  ");
    list.arrowRow = list.selection.row;
    list.arrowCol = 16 * list.selection.col - 15;
    screen.PrintAt(list.arrowRow, list.arrowCol, "->");
    ShowPointer(editor);
    list.waiting = true;
  };
  return RunInputLoop(editor, LoopButtons::LeftIfNoKey, showArrow,
                      [&](const ModalInput& input) { return StepFileList(editor, list, input); });
}

// The arrow sits in the two cells left of a name.
std::optional<std::string> StepFileList(Editor& editor, FileListState& list,
                                        const ModalInput& input) {
  HidePointer(editor);
  list.waiting = false;
  GridSelection& at = list.selection;
  if (input.source == ModalInput::Source::Key) {
    if (const Arrow arrow = ArrowOf(input.key); arrow != Arrow::None) {
      MoveSelection(at, arrow);
    } else if (input.key == "\r") {
      if (!NameAt(list.names, at.col, at.row).empty()) return NameAt(list.names, at.col, at.row);
    } else if (input.key == "\x1b") {
      return std::string();
    }
    return std::nullopt;
  }
  // A press in the list moves the arrow there and takes the name under it; the end of the
  // bottom bar that reads "[Esc] to abort." aborts.
  const ButtonPress& press = input.press;
  if (press.y >= kCellHeight && press.y <= 335) {
    at.row = press.y / kCellHeight + 1;
    at.col = std::clamp(press.x / kColumnWidth + 1, 1, kListColumns);
    if (!NameAt(list.names, at.col, at.row).empty()) return NameAt(list.names, at.col, at.row);
  } else if (press.y >= 336 && press.x > 464) {
    return std::string();
  }
  return std::nullopt;
}

}  // namespace sw
