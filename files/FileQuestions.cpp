#include "files/FileQuestions.h"

#include <string>

#include "files/MessageBoxes.h"
#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {

int ConfirmEraseActiveFrame(Editor& editor) {
  if (editor.ActiveFrameWarnings == 0) return 1;
  OpenWindow(editor, 25, 15, 32, 12);
  const std::string dashes(30, '-');
  PrintBoxLines(editor, {{0, 0, dashes},
                         {1, 0, "|    **    WARNING!    **    |"},
                         {2, 0, dashes},
                         {4, 0, " Active frame will be erased."},
                         {6, 0, " Proceed with this function?"}});
  const int answer = AskYesNoAbort(editor, editor.WindowCol + 5, editor.WindowRow + 8);
  CloseWindow(editor);
  return answer == 1 ? 1 : 0;
}

void ConfirmOverwrite(Editor& editor, std::string_view fullName, int& answer) {
  // The directory search lists only names DOS could have made, but the save replaces whatever
  // file the name opens; a file the search misses is still asked about rather than lost.
  if (editor.disk.FindFirst(fullName).empty() && !editor.disk.ReadBytes(fullName, 0)) return;
  OpenWindow(editor, 29, 15, 24, 7);
  PrintBoxLines(editor, {{0, 0, " File Already Exists."}, {2, 0, "  O.K. to Overwrite?"}});
  const int reply = AskYesNoAbort(editor, editor.WindowCol + 1, editor.WindowRow + 4);
  CloseWindow(editor);
  if (reply == 0) {
    answer = 1;
  } else if (reply == 2) {
    answer = -1;
  }
}

void ShowFileSaved(Editor& editor) {
  OpenCentredWindow(editor, 27, 4);
  PrintBoxLines(editor, {{0, 1, "File Successfully Saved."},
                         {2, 1, "Press [SPACE] or the left"},
                         {3, 1, "mouse button to continue."}});
  WaitKeyOrClick(editor);
  CloseWindow(editor);
}

}  // namespace sw
