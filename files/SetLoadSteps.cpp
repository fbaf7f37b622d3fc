#include "files/SetLoadSteps.h"

#include "core/MainScreen.h"
#include "core/Palette.h"
#include "core/ScreenRegions.h"
#include "files/FileFailures.h"
#include "files/FrameFiles.h"
#include "files/MessageBoxes.h"
#include "files/SetFrames.h"
#include "formats/MemoryImage.h"
#include "screen/ScreenText.h"
#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {

namespace {

// How many times a set is read and test-drawn before its frames are called corrupt.
constexpr int kLoadTries = 10;
// This box's text runs down to row 17, so it says how to go on two rows lower than the others.
constexpr int kTooLargePressRow = 19;

void ShowFrameSizeTooLarge(Editor& editor) {
  ShowErrorBox(editor,
               {{4, 0, " Frame Size Too Large.        "},
                {6, 0, " There are two possible causes"},
                {7, 0, " for this error:              "},
                {9, 0, " 1. The .SET file is dammaged,"},
                {10, 0, "  defective, or bogus.        "},
                {12, 0, " 2. The graphics that you are "},
                {13, 0, "  attempting to load were     "},
                {14, 0, "  created by something other  "},
                {15, 0, "  than The Spritewerk         "},
                {16, 0, "  and are too large for this  "},
                {17, 0, "  program. "}},
               kTooLargePressRow);
}

}  // namespace

std::optional<SetDescription> LoadSetDescription(Editor& editor, const std::string& setName) {
  if (CheckFileFound(editor, setName) != 0) return std::nullopt;
  const std::string fullName = editor.FilePath + setName;
  if (CheckImageFileType(editor, kMemoryImageSignature, fullName) != 0 ||
      CheckImageLength(editor, kSetFileLength, fullName) != 0) {
    return std::nullopt;
  }
  IntArray words(kSetDescriptionWords);
  editor.ErrorFlag = 0;
  LoadImageBlock(editor, fullName, words, 0);
  if (editor.ErrorFlag == 1) return std::nullopt;
  const SetDescription description = DecodeSetWords(words);
  const auto refusal = CheckSetDescription(description);
  if (refusal == MemoryImageRefusal::FrameTooLarge) {
    ShowFrameSizeTooLarge(editor);
    return std::nullopt;
  }
  // A set of no frames, or of frames without pixels, has nothing to load; one whose frames would
  // not fit one integer array cannot be read into one. Both are refused as the wrong size before
  // the frames file is touched.
  if (refusal || description.count < 1 || description.width < 1 || description.height < 1) {
    ShowWrongFileSize(editor, fullName);
    return std::nullopt;
  }
  // The set's palette becomes the editor's, so colours the screen cannot show are refused as a
  // palette file's are, before anything changes.
  if (!HoldsEgaColors(description.palette)) {
    RunFailureHandler(editor, FailureHandler::Load);
    return std::nullopt;
  }
  return description;
}

void LoadAndProveFrames(Editor& editor, const std::string& fullName,
                        const SetDescription& description, IntArray& frames) {
  editor.ErrorFlag = 0;
  for (int tries = 1;; ++tries) {
    LoadImageBlock(editor, fullName, frames, 0);
    if (editor.ErrorFlag == 1) return;
    if (TestSetFrames(editor, description.count, description.arraySize, frames) == 1) return;
    if (tries == kLoadTries) {
      editor.ErrorFlag = 2;
      return;
    }
  }
}

void OfferSetFrameSize(Editor& editor, const SetDescription& description) {
  if (description.width == editor.FrameWidth && description.height == editor.FrameHeight) return;
  OpenWindow(editor, 25, 12, 32, 21);
  const std::string dashes(30, '-');
  PrintBoxLines(editor, {{0, 0, dashes},
                         {1, 0, "|    FRAME SIZE MIS-MATCH    |"},
                         {2, 0, dashes},
                         {4, 0, " The frame set that was just  "},
                         {5, 0, " loaded has a different width "},
                         {6, 0, " and height from the current  "},
                         {7, 0, " frame size.                  "},
                         {9, 0, " Current Width =" + FormatNumber(editor.FrameWidth)},
                         {10, 0, " Current Height =" + FormatNumber(editor.FrameHeight)},
                         {12, 0, " New Width =" + FormatNumber(description.width)},
                         {13, 0, " New Height =" + FormatNumber(description.height)},
                         {15, 0, " Change to new frame size?"}});
  const int answer = AskYesNoAbort(editor, editor.WindowCol + 1, editor.WindowRow + 17);
  CloseWindow(editor);
  if (answer != 1) return;
  editor.FrameWidth = description.width;
  editor.FrameHeight = description.height;
  editor.screen.ClearRect(kActualSizeView);
  editor.screen.ClearRect(EditGridCells(editor.EditGridTop));
  DrawFrameSizeLines(editor);
}

}  // namespace sw
