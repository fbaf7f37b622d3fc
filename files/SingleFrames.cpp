#include "files/SingleFrames.h"

#include <string>

#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "files/FileFailures.h"
#include "files/FileList.h"
#include "files/FileQuestions.h"
#include "files/FileSelector.h"
#include "files/FrameFiles.h"
#include "formats/FrameImage.h"
#include "formats/MemoryImage.h"
#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {

namespace {

// The largest single-frame file: a 48 x 32 frame and the 7-byte header. The free-space rule asks
// for this much whatever the frame's size.
constexpr long long kLargestFrameFile =
    kMemoryImageHeaderBytes + FrameImageBytes(kMostFrameSize.width, kMostFrameSize.height);
constexpr int kFileArrayElements = 501;

// False, after the drive's box, when the drive of FilePath does not answer, or when `needed`
// bytes are not free on it.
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

// What the file list covers and the main screen does not bring back by itself.
struct SavedAreas {
  IntArray storage{kPageArraySize};
  IntArray view{kFileArrayElements};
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
}

void EndLoad(Editor& editor) {
  RefreshEditGrid(editor);
  ShowDrawMode(editor);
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

void SaveActiveFrame(Editor& editor) {
  std::string path = editor.FilePath;
  if (AskFilePath(editor, path, 1) != 0) return;
  editor.FilePath = path;
  const std::string name = AskFileName(editor, 1, 4);
  if (name.empty()) return;
  if (!DriveIsReady(editor, kLargestFrameFile)) return;

  ShowPrompt(editor, {"Saving..."});
  const int n = ImageArraySize(editor.FrameWidth, editor.FrameHeight);
  IntArray frame(n + 1);
  editor.screen.GetImage(ActualSizeFrame(editor.FrameWidth, editor.FrameHeight), frame);

  const std::string fullName = editor.FilePath + name;
  int answer = 0;
  ConfirmOverwrite(editor, fullName, answer);
  if (answer == 0) {
    editor.ErrorFlag = 0;
    SaveImageBlock(editor, fullName, frame, 0, 2 * n);
  }
  ShowDrawMode(editor);
}

void LoadSingleFrame(Editor& editor) {
  if (ConfirmEraseActiveFrame(editor) != 1) {
    ShowDrawMode(editor);
    return;
  }
  std::string path = editor.FilePath;
  if (AskFilePath(editor, path, 0) != 0) return;
  editor.FilePath = path;
  // Loading needs no free space; the question only tells whether the drive is there.
  if (!DriveIsReady(editor, 0)) return;
  std::string mask = editor.FileMask;
  if (AskFileMask(editor, mask) != 0) return;
  editor.FileMask = mask;

  SavedAreas saved;
  SaveAreas(editor, saved);
  IntArray loaded(kFileArrayElements);
  std::string name;
  int answer = 0;
  for (;;) {
    name = ChooseFile(editor, editor.FilePath, editor.FileMask);
    if (name.empty()) {
      RestoreMainScreen(editor, saved);
      EndLoad(editor);
      return;
    }
    answer = ConfirmLoadFile(editor, name);
    if (answer != 0) break;
  }
  RestoreMainScreen(editor, saved);
  if (answer != 1) {
    EndLoad(editor);
    return;
  }

  ShowPrompt(editor, {"Loading..."});
  const std::string fullName = editor.FilePath + name;
  if (CheckImageFileType(editor, kMemoryImageSignature, fullName) != 0 ||
      CheckSingleFrameSize(editor, fullName) != 0) {
    EndLoad(editor);
    return;
  }
  LoadImageBlock(editor, fullName, loaded, 0);
  if (editor.ErrorFlag == 1) {
    EndLoad(editor);
    return;
  }

  // A picture that cannot be shown is refused before the active frame is wiped for it, so a bad
  // file costs the user nothing.
  if (!LoadedFrameFitsView(loaded)) {
    RunFailureHandler(editor, FailureHandler::TransferCorrupt);
    EndLoad(editor);
    return;
  }

  editor.FrameWidth = 48;
  editor.FrameHeight = 32;
  editor.screen.ClearRect(kActualSizeView);
  editor.screen.ClearRect(EditGridCells(editor.EditGridTop));
  ShowLoadedFrame(editor, loaded);
  RefreshEditGrid(editor);
  ShowPageStatus(editor);
  ShowDrawMode(editor);
}

}  // namespace sw
