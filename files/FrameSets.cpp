#include "files/FrameSets.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "files/FileQuestions.h"
#include "files/FileSelector.h"
#include "files/FileSteps.h"
#include "files/FrameFiles.h"
#include "files/MessageBoxes.h"
#include "formats/FrameImage.h"
#include "formats/MemoryImage.h"
#include "formats/SetFile.h"
#include "screen/ScreenText.h"

namespace sw {

namespace {

enum SaveMode { kSequentialSave = 1, kRandomSave = 2, kHandedOverSave = 3 };

// The view's copy holds the largest frame's picture and a little spare.
constexpr int kViewArrayElements = 501;
// A random save offers no more frames than there are ordinal words to ask for them with.
constexpr int kMostRandomFrames = 256;
// Besides its frames, a set needs room for the frames file's header and the whole description.
constexpr long long kSetFilesOverhead = kMemoryImageHeaderBytes + kSetFileBytes;
// The name dialog's kind whose confirmation reads " Save frames as:".
constexpr int kFramesKind = 5;

// The set's data is the frames of one integer array; its first `count` x `arraySize` elements.
int FramesBytes(int count, int arraySize) {
  return 2 * count * arraySize;
}

// A frames file named like its description would be written over it, second, and the set could
// never be loaded again.
bool NamesItsDescription(const std::string& framesName) {
  return SetDescriptionName(framesName) == framesName;
}

void ShowFramesNameTaken(Editor& editor, const std::string& framesName) {
  ShowErrorBox(editor, {{4, 0, " Frames File Name Error."},
                        {6, 0, " The frames cannot be saved"},
                        {7, 0, " as:"},
                        {8, 0, ArrowAndName(framesName)},
                        {10, 0, " That name is the one of the"},
                        {11, 0, " .SET file that describes the"},
                        {12, 0, " set. Please choose a name"},
                        {13, 0, " with another extension."}});
}

// Modes 1 and 2 choose their frames over the active frame; its copy, taken first, goes back into
// the cleared view.
void DrawSavedView(Editor& editor, const IntArray& view) {
  editor.screen.ClearRect(kActualSizeView);
  editor.screen.PutImage(kActualSizeView.x1, kActualSizeView.y1, view, 0, PutAction::Xor);
}

// Asks for the path and the name and writes the description, then the frames. `view` is the
// active frame's copy of modes 1 and 2; mode 3 has none.
void WriteFrameSet(Editor& editor, int mode, int count, int arraySize, const IntArray& frames,
                   const IntArray* view) {
  if (view != nullptr) DrawSavedView(editor, *view);
  std::string path = editor.FilePath;
  if (AskFilePath(editor, path, 1) != 0) return;
  editor.FilePath = path;

  std::string framesName;
  std::string setName;
  for (;;) {
    framesName = AskFileName(editor, 1, kFramesKind);
    if (framesName.empty()) return;
    if (NamesItsDescription(framesName)) {
      ShowFramesNameTaken(editor, framesName);
      continue;
    }
    ShowPrompt(editor, {"Saving..."});
    if (!DriveIsReady(editor, FramesBytes(count, arraySize) + kSetFilesOverhead)) {
      ShowDrawMode(editor);
      return;
    }
    setName = SetDescriptionName(framesName);
    int answer = 0;
    // Only the description is asked about: a frames file of the typed name is replaced as it is.
    ConfirmOverwrite(editor, editor.FilePath + setName, answer);
    if (answer == 0) break;
    ShowDrawMode(editor);
    if (answer == -1) return;
  }

  const SetDescription description{count, editor.FrameWidth, editor.FrameHeight, arraySize,
                                   editor.PaletteArray};
  editor.ErrorFlag = 0;
  SaveImageBlock(editor, editor.FilePath + setName, EncodeSetWords(description), 0, kSetFileLength);
  if (editor.ErrorFlag == 1) {
    ShowDrawMode(editor);
    return;
  }
  editor.ErrorFlag = 0;
  SaveImageBlock(editor, editor.FilePath + framesName, frames, 0, FramesBytes(count, arraySize));
  if (editor.ErrorFlag == 0) ShowFileSaved(editor);
  // The caller of mode 3 puts its own screen back.
  if (mode == kHandedOverSave) return;
  if (mode == kRandomSave) RefreshEditGrid(editor);
  ShowDrawMode(editor);
}

}  // namespace

std::string SetDescriptionName(std::string_view framesName) {
  return std::string(framesName.substr(0, framesName.find('.'))) + ".SET";
}

void SaveFrameSet(Editor& editor, int mode, int count, int arraySize, const IntArray& frames) {
  assert(mode == kHandedOverSave && "modes 1 and 2 follow");
  assert(count >= 1 && arraySize >= 1 &&
         static_cast<long long>(count) * arraySize <= kMostArrayElements &&
         count * arraySize <= frames.Size() && "the caller's frames fit one integer array");
  WriteFrameSet(editor, mode, count, arraySize, frames, nullptr);
}

}  // namespace sw
