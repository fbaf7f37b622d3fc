#include "files/FileList.h"

#include <algorithm>
#include <array>
#include <string>

#include "files/MessageBoxes.h"
#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {

namespace {

constexpr int kListColumns = 5;
constexpr int kListRows = 23;
constexpr int kCellHeight = 14;  // pixel rows of a text row in the 25-row grid
constexpr int kColumnWidth = 128;

using FileTable = std::array<std::array<std::string, kListRows>, kListColumns>;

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
  FileTable table;
  ListFiles(editor, first, table);
  screen.PrintAt(25, 1,
                 " Use the cursor keys or the mouse to select a file. Press [Esc] to abort.");
  InvertBand(screen, 336, 336, 349);

  // The arrow sits in the two cells left of a name; cc counts list columns from 1, rr text rows.
  int cc = 1;
  int rr = 2;
  int arrowRow = rr;
  int arrowCol = 1;
  for (;;) {
    screen.PrintAt(arrowRow, arrowCol, "  ");
    arrowRow = rr;
    arrowCol = 16 * cc - 15;
    screen.PrintAt(arrowRow, arrowCol, "->");

    ShowPointer(editor);
    std::string key;
    ButtonPress press;
    for (;;) {
      key = editor.keyboard.ReadKey();
      if (!key.empty()) break;
      press = ButtonPresses(editor, 0);
      if (press.presses > 0) break;
    }
    HidePointer(editor);

    if (key.size() == 2 && key[0] == '\0') {
      switch (static_cast<unsigned char>(key[1])) {
        case 72:
          if (rr > 2) --rr;
          break;
        case 77:
          if (cc < kListColumns) ++cc;
          break;
        case 80:
          if (rr < kListRows + 1) ++rr;
          break;
        case 75:
          if (cc > 1) --cc;
          break;
        default:
          break;
      }
    } else if (key == "\r") {
      if (!NameAt(table, cc, rr).empty()) return NameAt(table, cc, rr);
    } else if (key == "\x1b") {
      return {};
    } else if (key.empty()) {
      // A press in the list moves the arrow there and takes the name under it; the end of the
      // bottom bar that reads "[Esc] to abort." aborts.
      if (press.y >= kCellHeight && press.y <= 335) {
        rr = press.y / kCellHeight + 1;
        cc = std::clamp(press.x / kColumnWidth + 1, 1, kListColumns);
        if (!NameAt(table, cc, rr).empty()) {
          return NameAt(table, cc, rr);
        }
      } else if (press.y >= 336 && press.x > 464) {
        return {};
      }
    }
  }
}

}  // namespace sw
