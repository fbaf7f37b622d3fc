/*
 * Runs the path, mask and name dialogs as question loops in one window, and reads the drive off
 * the current path. The path and mask dialogs show the present value first and ask for a new one
 * only after No, while the name dialog asks for the name first and then has it confirmed. Each
 * loop ends by closing the window it opened, so a new way out must close it too.
 */
#include "files/FileSelector.h"

#include <string>

#include "toolkit/LineInput.h"
#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {

namespace {

// Every page of the three dialogs starts from an empty inside under the same heading.
void StartDialogPage(Editor& editor, std::string_view title) {
  Screen& screen = editor.screen;
  ClearWindow(editor);
  screen.SetTextColor(15);
  const std::string dashes(40, '-');
  screen.PrintAt(editor.WindowRow, editor.WindowCol, dashes);
  screen.PrintAt(editor.WindowRow + 1, editor.WindowCol, title);
  screen.PrintAt(editor.WindowRow + 2, editor.WindowCol, dashes);
}

// The row counts from the top of the window; rows 0 to 2 hold the heading, so page text starts
// below them.
void PrintDialogLine(Editor& editor, int row, std::string_view text) {
  editor.screen.PrintAt(editor.WindowRow + row, editor.WindowCol, text);
}

void OpenDialog(Editor& editor) {
  OpenWindow(editor, 20, 10, 42, 12);
}

struct KindText {
  const char* word;
  const char* extension;
};

// Both frame kinds have an empty extension, so their names stay exactly as typed.
KindText TextOf(FileKind kind) {
  switch (kind) {
    case FileKind::Palette:
      return {"palette", ".PAL"};
    case FileKind::Patterns:
      return {"patterns", ".PAT"};
    case FileKind::SetFile:
      return {".SET file", ".SET"};
    case FileKind::Frame:
      return {"frame", ""};
    case FileKind::Frames:
      break;
  }
  return {"frames", ""};
}

}  // namespace

// The caller's string is overwritten as soon as a new path is typed, so after No, a new path and
// then Abort it holds the new text although the result is -1. A caller that must keep the old path
// passes a copy.
int AskFilePath(Editor& editor, std::string& path, PathPurpose purpose) {
  constexpr char kTitle[] = "|              FILE  PATH              |";
  OpenDialog(editor);
  for (;;) {
    StartDialogPage(editor, kTitle);
    PrintDialogLine(
        editor, 4,
        purpose == PathPurpose::Save ? " Save file on path:" : " Search for files on path:");
    PrintDialogLine(editor, 6, " -> " + (path.empty() ? std::string("(default)") : path));
    const int answer = AskYesNoAbort(editor, editor.WindowCol, editor.WindowRow + 8);
    if (answer != kNo) {
      CloseWindow(editor);
      return answer == kYes ? 0 : -1;
    }
    StartDialogPage(editor, kTitle);
    PrintDialogLine(editor, 4, " Please enter a new path:");
    PrintDialogLine(editor, 6, "(Drive and directory - 28 char. maximum)");
    PrintDialogLine(editor, 8, " ->");
    path = PathField(editor, editor.WindowCol + 4, editor.WindowRow + 8, 28);
  }
}

int AskFileMask(Editor& editor, std::string& mask) {
  constexpr char kTitle[] = "|              FILE  MASK              |";
  OpenDialog(editor);
  for (;;) {
    // Done on every round, so it covers both an empty mask passed in and an empty entry after No.
    if (mask.empty()) mask = "*.*";
    StartDialogPage(editor, kTitle);
    PrintDialogLine(editor, 4, " Search for file mask: " + mask);
    const int answer = AskYesNoAbort(editor, editor.WindowCol, editor.WindowRow + 7);
    if (answer != kNo) {
      CloseWindow(editor);
      return answer == kYes ? 0 : -1;
    }
    StartDialogPage(editor, kTitle);
    PrintDialogLine(editor, 4, " Please enter a file mask:");
    PrintDialogLine(editor, 6, " (* and ? are valid - 12 char. maximum) ");
    PrintDialogLine(editor, 8, " ->");
    mask = FileMaskField(editor, editor.WindowCol + 4, editor.WindowRow + 8, 12);
  }
}

std::string AskFileName(Editor& editor, NameLength length, FileKind kind) {
  constexpr char kTitle[] = "|              FILE  NAME              |";
  const KindText fileKind = TextOf(kind);
  const bool withExtension = length == NameLength::WithDot;
  OpenDialog(editor);
  for (;;) {
    StartDialogPage(editor, kTitle);
    PrintDialogLine(editor, 4, " Please enter a file name:");
    PrintDialogLine(editor, 6,
                    withExtension ? " (12 characters maximum - XXXXXXXX.XXX)"
                                  : " (8 characters maximum - NO extension.)");
    PrintDialogLine(editor, 8, " -> ");
    std::string name = FileNameField(editor, editor.WindowCol + 4, editor.WindowRow + 8,
                                     withExtension ? 12 : 8, withExtension ? 1 : 0);
    if (name.empty()) {
      CloseWindow(editor);
      return {};
    }
    // Added after the length limit has been applied: 8 typed characters plus ".PAL" make 12, and
    // DEMO becomes DEMO.PAL.
    name += fileKind.extension;

    StartDialogPage(editor, kTitle);
    PrintDialogLine(editor, 4, std::string(" Save ") + fileKind.word + " as:");
    PrintDialogLine(editor, 6, " -> " + name);
    const int answer = AskYesNoAbort(editor, editor.WindowCol, editor.WindowRow + 8);
    // No discards the name, since it lives for one round only, and the next round asks again.
    if (answer == kNo) continue;
    CloseWindow(editor);
    return answer == kYes ? name : std::string();
  }
}

std::string DriveOfPath(Editor& editor) {
  // With an empty path the disk's current drive answers; a path beginning "B:" gives "B", without
  // the colon.
  if (editor.FilePath.empty()) return std::string(1, editor.disk.CurrentDrive());
  return editor.FilePath.substr(0, 1);
}

}  // namespace sw
