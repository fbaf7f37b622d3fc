#include "files/FrameSets.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string>

#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/Palette.h"
#include "core/ScreenRegions.h"
#include "files/FileFailures.h"
#include "files/FileQuestions.h"
#include "files/FileSelector.h"
#include "files/FileSteps.h"
#include "files/FrameFiles.h"
#include "files/MessageBoxes.h"
#include "files/SetFrames.h"
#include "files/SetLoadSteps.h"
#include "formats/FrameImage.h"
#include "formats/MemoryImage.h"
#include "formats/SetFile.h"
#include "screen/ScreenText.h"

namespace sw {

namespace {

enum SaveMode { kSequentialSave = 1, kRandomSave = 2, kHandedOverSave = 3 };

// A random save offers no more frames than there are ordinal words to ask for them with.
constexpr int kMostRandomFrames = 256;
// Besides its frames, a set needs room for the frames file's header and the whole description.
constexpr long long kSetFilesOverhead = kMemoryImageHeaderBytes + kSetFileBytes;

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
  if (AskFilePath(editor, path, PathPurpose::Save) != 0) return;
  editor.FilePath = path;

  std::string framesName;
  std::string setName;
  for (;;) {
    framesName = AskFileName(editor, NameLength::WithDot, FileKind::Frames);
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
  // Both files are written whole before either takes its name, and then take them together: a
  // save that fails, on a full disk or a read-only file, or is stopped, never leaves a new
  // description beside old frames, which would make the old set unloadable.
  const IntArray words = EncodeSetWords(description);
  const std::string setFile = editor.FilePath + setName;
  const std::string framesFile = editor.FilePath + framesName;
  const Disk::MemoryImageWrite files[] = {{setFile, words, 0, kSetFileLength},
                                          {framesFile, frames, 0, FramesBytes(count, arraySize)}};
  editor.ErrorFlag = 0;
  SaveImageBlocks(editor, files);
  if (editor.ErrorFlag == 0) ShowFileSaved(editor);
  // The caller of mode 3 puts its own screen back.
  if (mode == kHandedOverSave) return;
  if (mode == kRandomSave) RefreshEditGrid(editor);
  ShowDrawMode(editor);
}

// The frame of the current size at the slot's corner, into `frames` from element `first`.
void CaptureSlotFrame(Editor& editor, int slot, IntArray& frames, int first) {
  const int x = SlotX(slot);
  const int y = SlotY(slot);
  editor.screen.GetImage(x, y, x + editor.FrameWidth - 1, y + editor.FrameHeight - 1, frames,
                         first);
}

void ShowTooManyFrames(Editor& editor, int most, int count) {
  ShowErrorBox(editor, {{4, 0, " Too Many Frames"},
                        {6, 0, " The current frame size of"},
                        {7, 0,
                         " " + FormatNumber(editor.FrameWidth) + " x " +
                             FormatNumber(editor.FrameHeight) + " allows you to save"},
                        {8, 0, " " + FormatNumber(most) + " frames."},
                        {10, 0, " You selected a set of " + FormatNumber(count)},
                        {11, 0, " frames."}});
}

// Counting from FIRST to a LAST that lies before it would count backwards, or as if LAST lay on
// the page after FIRST's; neither is the run the user pointed at.
void ShowFramesOutOfOrder(Editor& editor) {
  ShowErrorBox(editor, {{4, 0, " Frames Out Of Order"},
                        {6, 0, " The LAST frame selected lies"},
                        {7, 0, " before the FIRST frame. The"},
                        {8, 0, " LAST frame must follow the"},
                        {9, 0, " FIRST on its page or lie on"},
                        {10, 0, " a later page."}});
}

void SaveSequentialSelection(Editor& editor, int p, int most, const IntArray& view) {
  ShowPrompt(editor, {"Save Sequential: Select FIRST frame to ", " save."});
  const int first = PickFrame(editor, 0);
  if (first == 0) {
    ShowDrawMode(editor);
    return;
  }
  const int firstPage = editor.CurrentPage;
  ShowPrompt(editor, {"Save Sequential: Select LAST frame to ", " save.",
                      "Maximum saved frames = " + FormatNumber(most)});
  const int last = PickFrame(editor, 0);
  if (last == 0) {
    ShowDrawMode(editor);
    return;
  }
  const int lastPage = editor.CurrentPage;
  const int count = kSlotsPerPage * (lastPage - firstPage) + last - first + 1;
  if (lastPage < firstPage || count < 1) {
    ShowFramesOutOfOrder(editor);
    ShowDrawMode(editor);
    return;
  }
  if (count > most) {
    ShowTooManyFrames(editor, most, count);
    ShowDrawMode(editor);
    return;
  }

  IntArray frames(count * p + 1);
  ShowPrompt(editor, {"Working..."});
  while (editor.CurrentPage != firstPage)
    NextPage(editor);
  int slot = first;
  for (int k = 1; k <= count; ++k) {
    CaptureSlotFrame(editor, slot, frames, (k - 1) * p);
    ++slot;
    // The page is turned only for a frame still to come, so the save ends on LAST's page.
    if (slot > kSlotsPerPage && k < count) {
      slot = 1;
      NextPage(editor);
    }
  }
  ShowDrawMode(editor);
  WriteFrameSet(editor, kSequentialSave, count, p, frames, &view);
}

void SaveRandomSelection(Editor& editor, int p, int most, const IntArray& view) {
  IntArray frames(p * most + 1);
  int count = 0;
  for (int k = 1; k <= most; ++k) {
    ShowPrompt(editor, {"Save Random: Select " + editor.OrdinalNames[static_cast<std::size_t>(k)] +
                            " frame to save.",
                        "Press [Esc] to end selection."});
    const int slot = PickFrame(editor, 0);
    if (slot == 0) break;
    count = k;
    CaptureSlotFrame(editor, slot, frames, (k - 1) * p);
    // The view shows the frame just chosen; the edit grid stays blank until the choosing ends.
    editor.screen.ClearRect(kActualSizeView);
    editor.screen.ClearRect(
        EditGridFrame(editor.FrameWidth, editor.FrameHeight, editor.EditGridTop));
    editor.screen.PutImage(kActualSizeView.x1, kActualSizeView.y1, frames, (k - 1) * p,
                           PutAction::Xor);
  }
  DrawSavedView(editor, view);
  RefreshEditGrid(editor);
  ShowDrawMode(editor);
  if (count == 0) return;
  WriteFrameSet(editor, kRandomSave, count, p, frames, &view);
}

enum LoadMode { kSequentialLoad = 1, kRandomLoad = 2 };

void PlaceRandomFrames(Editor& editor, const SetDescription& description, const IntArray& frames) {
  ShowPrompt(editor, {"Random Load: Select frame to store", " the current image."});
  editor.ErrorFlag = 0;
  for (int k = 1; k <= description.count; ++k) {
    PlaceSetFrame(editor, kActualSizeView.x1, kActualSizeView.y1, k, description.arraySize, frames);
    if (editor.ErrorFlag == 1) return;
    const int slot = PickFrame(editor, 0);
    if (slot == 0) return;
    PlaceSetFrame(editor, SlotX(slot), SlotY(slot), k, description.arraySize, frames);
    if (editor.ErrorFlag == 1) return;
  }
}

}  // namespace

std::string SetDescriptionName(std::string_view framesName) {
  return std::string(framesName.substr(0, framesName.find('.'))) + ".SET";
}

void SaveFrameSet(Editor& editor, int mode, int count, int arraySize, const IntArray& frames) {
  assert(mode >= kSequentialSave && mode <= kHandedOverSave);
  if (mode == kHandedOverSave) {
    assert(count >= 1 && arraySize >= 1 &&
           static_cast<long long>(count) * arraySize <= kMostArrayElements &&
           count * arraySize <= frames.Size() && "the caller's frames fit one integer array");
    WriteFrameSet(editor, mode, count, arraySize, frames, nullptr);
    return;
  }
  const int p = ImageArraySize(editor.FrameWidth, editor.FrameHeight);
  const int most = kMostArrayElements / p;
  IntArray view(kViewCopyElements);
  editor.screen.GetImage(ActualSizeFrame(editor.FrameWidth, editor.FrameHeight), view);
  if (mode == kSequentialSave) {
    SaveSequentialSelection(editor, p, most, view);
  } else {
    SaveRandomSelection(editor, p, std::min(most, kMostRandomFrames), view);
  }
}

void LoadFrameSet(Editor& editor, int mode) {
  assert(mode == kSequentialLoad || mode == kRandomLoad);
  const std::string name = ChooseFileToLoad(editor);
  if (name.empty()) return;
  IntArray view(kViewCopyElements);
  editor.screen.GetImage(ActualSizeFrame(editor.FrameWidth, editor.FrameHeight), view);

  ShowPrompt(editor, {"Loading..."});
  // A save of this set that was stopped between its two names is completed first, so the pair
  // read is the old one or the new one.
  editor.disk.SettleSaves(editor.FilePath + SetDescriptionName(name));
  const auto description = LoadSetDescription(editor, SetDescriptionName(name));
  if (!description) {
    ShowDrawMode(editor);
    return;
  }
  IntArray frames(description->arraySize * description->count + 1);
  const std::string fullName = editor.FilePath + name;
  if (CheckImageFileType(editor, kMemoryImageSignature, fullName) != 0 ||
      CheckImageLength(editor, static_cast<int>(SetFramesLength(*description)), fullName) != 0) {
    ShowDrawMode(editor);
    return;
  }
  LoadAndProveFrames(editor, fullName, *description, frames);

  // The test draws leave their pictures in the view.
  editor.screen.ClearRect(kActualSizeBand);
  DrawActualSizeBorder(editor);
  if (editor.ErrorFlag == 2) ShowTransferCorrupt(editor);
  if (editor.ErrorFlag != 0) {
    RestoreActiveView(editor, view);
    return;
  }

  OfferSetFrameSize(editor, *description);
  // A loaded set always brings its palette.
  TakeOverPalette(editor, description->palette);
  if (mode == kSequentialLoad) {
    ShowPrompt(editor, {"Sequential Load: Select frame to begin", " loading at."});
    const int slot = PickFrame(editor, 0);
    if (slot != 0) {
      PlaceSetFramesInSequence(editor, slot, description->count, description->arraySize, frames);
    }
  } else {
    PlaceRandomFrames(editor, *description, frames);
  }
  RestoreActiveView(editor, view);
}

void SaveSequentialFrames(Editor& editor) {
  SaveFrameSet(editor, kSequentialSave, 0, 0, IntArray{});
}

void SaveRandomFrames(Editor& editor) {
  SaveFrameSet(editor, kRandomSave, 0, 0, IntArray{});
}

void LoadSequentialFrames(Editor& editor) {
  LoadFrameSet(editor, kSequentialLoad);
}

void LoadRandomFrames(Editor& editor) {
  LoadFrameSet(editor, kRandomLoad);
}

}  // namespace sw
