/*
 * Saves the picture in the actual-size view to a file, and loads one back in its place. The screen
 * itself holds the active frame: saving reads its pixels from there, and loading draws over them.
 * Both work through questions and checks that can each end the command, so the file or the view is
 * touched only after they have passed.
 */
#include "files/SingleFrames.h"

#include <string>

#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "files/FileFailures.h"
#include "files/FileQuestions.h"
#include "files/FileSelector.h"
#include "files/FileSteps.h"
#include "files/FrameFiles.h"
#include "formats/FrameImage.h"
#include "formats/MemoryImage.h"

namespace sw {

namespace {

// The largest single-frame file: a 48 x 32 frame and the 7-byte header. The free-space rule asks
// for this much whatever the frame's size.
constexpr long long kLargestFrameFile =
    kMemoryImageHeaderBytes + FrameImageBytes(kMostFrameSize.width, kMostFrameSize.height);
constexpr int kFileArrayElements = 501;

// Shared ending for a load refused once "Loading..." is up; the frame size and the view are still
// the old ones here.
void EndLoad(Editor& editor) {
  RefreshEditGrid(editor);
  ShowDrawMode(editor);
}

}  // namespace

void SaveActiveFrame(Editor& editor) {
  // The answer goes into a copy, so giving up at this question leaves FilePath as it was.
  std::string path = editor.FilePath;
  if (AskFilePath(editor, path, PathPurpose::Save) != 0) return;
  editor.FilePath = path;
  const std::string name = AskFileName(editor, NameLength::WithDot, FileKind::Frame);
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
    // Two bytes go out for each of n elements, so n = 100 gives 200; the array's extra element is
    // not written.
    SaveImageBlock(editor, fullName, frame, 0, 2 * n);
  }
  ShowDrawMode(editor);
}

void LoadSingleFrame(Editor& editor) {
  if (ConfirmEraseActiveFrame(editor) != 1) {
    ShowDrawMode(editor);
    return;
  }
  const std::string name = ChooseFileToLoad(editor);
  if (name.empty()) return;

  IntArray loaded(kFileArrayElements);
  ShowPrompt(editor, {"Loading..."});
  const std::string fullName = editor.FilePath + name;
  // The size is checked only when the type has passed, so a file gets one refusal at most.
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
  // The whole view is cleared, not just the new picture's area, as a smaller picture would leave
  // old pixels around it.
  editor.screen.ClearRect(kActualSizeView);
  editor.screen.ClearRect(EditGridCells(editor.EditGridTop));
  ShowLoadedFrame(editor, loaded);
  RefreshEditGrid(editor);
  ShowPageStatus(editor);
  ShowDrawMode(editor);
}

}  // namespace sw
