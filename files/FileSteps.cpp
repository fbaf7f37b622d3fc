#include "files/FileSteps.h"

#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "files/FileFailures.h"
#include "files/FileList.h"
#include "files/FileSelector.h"
#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {

namespace {

// What the file list covers and the main screen does not bring back by itself.
struct SavedAreas {
  IntArray storage{kPageArraySize};
  IntArray view{kViewCopyElements};
};

void SaveAreas(Editor& editor, SavedAreas& saved) {
  Screen& screen = editor.screen;
  screen.GetImage(kStorageArea, saved.storage);
  screen.GetImage(ActualSizeFrame(editor.FrameWidth, editor.FrameHeight), saved.view);
}

// The main screen comes back empty; the stored frames and the active frame are put back into it.
// The fresh view is empty, so drawing the saved view with XOR copies it.
void RestoreMainScreen(Editor& editor, const SavedAreas& saved) {
  Screen& screen = editor.screen;
  screen.SetTextRows(43);
  DrawMainScreen(editor);
  screen.PutImage(kStorageArea.x1, kStorageArea.y1, saved.storage, 0, PutAction::Pset);
  screen.PutImage(kActualSizeView.x1, kActualSizeView.y1, saved.view, 0, PutAction::Xor);
  RefreshEditGrid(editor);
}

// The " Load File:" question on the cleared 43-row screen: 1 Yes, 0 No, 2 Abort.
int ConfirmLoadFile(Editor& editor, const std::string& name) {
  Screen& screen = editor.screen;
  screen.SetTextRows(43);
  OpenWindow(editor, 29, 15, 22, 7);
  screen.SetTextColor(15);
  screen.PrintAt(editor.WindowRow, editor.WindowCol + 1, " Load File:");
  screen.PrintAt(editor.WindowRow + 2, editor.WindowCol + 1, " -> " + name);
  const int answer = AskYesNoAbort(editor, editor.WindowCol, editor.WindowRow + 4);
  CloseWindow(editor);
  return answer;
}

}  // namespace

bool DriveIsReady(Editor& editor, long long needed) {
  const std::string drive = DriveOfPath(editor);
  const long long free = editor.disk.DriveFreeBytes(drive);
  if (free == -1) {
    ShowBadDrive(editor, drive);
    return false;
  }
  if (free < needed) {
    ShowInsufficientSpace(editor, drive);
    return false;
  }
  return true;
}

std::string ChooseListedFile(Editor& editor, const std::string& mask) {
  SavedAreas saved;
  SaveAreas(editor, saved);
  for (;;) {
    const std::string name = ChooseFile(editor, editor.FilePath, mask);
    int answer = 2;
    if (!name.empty()) {
      answer = ConfirmLoadFile(editor, name);
      if (answer == 0) continue;
    }
    RestoreMainScreen(editor, saved);
    return answer == 1 ? name : std::string();
  }
}

std::string ChooseFileToLoad(Editor& editor) {
  std::string path = editor.FilePath;
  if (AskFilePath(editor, path, PathPurpose::Load) != 0) return "";
  editor.FilePath = path;
  // Loading needs no free space; the question only tells whether the drive is there.
  if (!DriveIsReady(editor, 0)) return "";
  std::string mask = editor.FileMask;
  if (AskFileMask(editor, mask) != 0) return "";
  editor.FileMask = mask;

  const std::string name = ChooseListedFile(editor, editor.FileMask);
  if (name.empty()) {
    ShowDrawMode(editor);
    return "";
  }
  ShowPrompt(editor, {"Working..."});
  return name;
}

}  // namespace sw
