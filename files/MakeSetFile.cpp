#include "files/MakeSetFile.h"

#include <string>

#include "core/MainScreen.h"
#include "files/FileQuestions.h"
#include "files/FileSelector.h"
#include "files/FileSteps.h"
#include "files/FrameFiles.h"
#include "files/MessageBoxes.h"
#include "formats/FrameImage.h"
#include "formats/SetFile.h"
#include "screen/ScreenText.h"
#include "toolkit/LineInput.h"
#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {

namespace {

// The figures the fields take: digits each, and the largest value accepted.
constexpr int kCountDigits = 3;
constexpr int kSizeDigits = 2;
constexpr int kArraySizeDigits = 3;
constexpr int kColorDigits = 2;
constexpr int kMostArraySize = 500;
constexpr int kMostColor = 63;
// The number fields take no minus sign.
constexpr int kNoMinus = 1;

void PrintHeader(Editor& editor) {
  const std::string dashes(30, '-');
  PrintBoxLines(editor, {{0, 0, dashes}, {1, 0, "|      MAKE A .SET FILE      |"}, {2, 0, dashes}});
}

// Prints the prompt at row `row` of the window and reads a number right after it, again and again
// until it is at most `most`.
int AskNumber(Editor& editor, int row, const std::string& prompt, int digits, int most) {
  Screen& screen = editor.screen;
  for (;;) {
    screen.SetTextColor(15);
    screen.PrintAt(editor.WindowRow + row, editor.WindowCol, prompt);
    const int value =
        IntegerField(editor, screen.CursorColumn(), screen.CursorRow(), digits, kNoMinus);
    if (value <= most) return value;
  }
}

void Blank(Editor& editor, int row, int width) {
  PrintBoxLines(editor, {{row, 0, std::string(static_cast<std::size_t>(width), ' ')}});
}

// The first window: what the option is for, and whether to go on.
bool ConfirmMakeSetFile(Editor& editor) {
  OpenWindow(editor, 25, 12, 32, 21);
  PrintHeader(editor);
  PrintBoxLines(editor, {{3, 0, " This option allows you to    "},
                         {4, 0, " create a .SET file for a set "},
                         {5, 0, " of frames not made by this   "},
                         {6, 0, " program. You need to know    "},
                         {7, 0, " the number of frames and     "},
                         {8, 0, " there array size (offset).   "},
                         {9, 0, " These numbers must be EXACT. "},
                         {10, 0, " If the values are incorrect, "},
                         {11, 0, " the file will not load. You  "},
                         {12, 0, " may save the current palette "},
                         {13, 0, " in the .SET  file or enter   "},
                         {14, 0, " palette values yourself.     "},
                         {16, 0, " Create a .SET file?"}});
  const int answer = AskYesNoAbort(editor, editor.WindowCol + 1, editor.WindowRow + 18);
  CloseWindow(editor);
  return answer == kYes;
}

// The second window: the figures, each asked again while it is above its limit.
SetDescription AskSetFigures(Editor& editor) {
  OpenWindow(editor, 25, 12, 32, 20);
  PrintHeader(editor);
  SetDescription description;
  description.count = AskNumber(editor, 4, " Enter number of frames: ", kCountDigits, 999);
  description.width =
      AskNumber(editor, 6, " Enter width of frames: ", kSizeDigits, kMostFrameSize.width);
  description.height =
      AskNumber(editor, 8, " Enter height of frames: ", kSizeDigits, kMostFrameSize.height);
  description.arraySize = ImageArraySize(description.width, description.height);
  PrintBoxLines(editor, {{10, 0, " Array Size (Offset) =" + FormatNumber(description.arraySize)},
                         {12, 0, " Change Array Size (Offset)?"}});
  // The pointer is shown for the question and hidden again after it, so the driver's counter
  // ends where it began.
  ShowPointer(editor);
  const int change = AskYesNoAbort(editor, editor.WindowCol + 1, editor.WindowRow + 14);
  HidePointer(editor);
  Blank(editor, 13, 28);
  Blank(editor, 14, 28);
  if (change == kYes) {
    Blank(editor, 12, 28);
    description.arraySize =
        AskNumber(editor, 12, " New Array Size? ", kArraySizeDigits, kMostArraySize);
  }

  PrintBoxLines(editor, {{14, 0, " Use current palette in file?"}});
  const int current = AskYesNoAbort(editor, editor.WindowCol + 1, editor.WindowRow + 16);
  if (current == kYes) {
    description.palette = editor.PaletteArray;
  } else {
    Blank(editor, 15, 29);
    Blank(editor, 16, 29);
    for (int c = 0; c < 16; ++c) {
      Blank(editor, 14, 30);
      // White on white hides the text, so a palette without colour 63 in the last entry makes
      // the editor's own text unreadable once the set is loaded.
      if (c == 15) PrintBoxLines(editor, {{15, 0, "(63 Strongly Recommended)"}});
      description.palette[static_cast<std::size_t>(c)] =
          AskNumber(editor, 14, " Enter Color" + FormatNumber(c) + ": ", kColorDigits, kMostColor);
    }
  }
  CloseWindow(editor);
  return description;
}

std::string ColorLine(const char* word, int c, int value) {
  return word + FormatNumber(c) + "=" + FormatNumber(value);
}

// The third window: the summary, and whether to save it.
bool ConfirmSetFigures(Editor& editor, const SetDescription& description) {
  OpenWindow(editor, 25, 12, 32, 27);
  PrintHeader(editor);
  PrintBoxLines(editor, {{4, 0, " Number of Frames:" + FormatNumber(description.count)},
                         {6, 0, " Width:" + FormatNumber(description.width)},
                         {8, 0, " Height:" + FormatNumber(description.height)},
                         {10, 0, " Array Size:" + FormatNumber(description.arraySize)},
                         {12, 0, " Palette:"}});
  Screen& screen = editor.screen;
  for (int c = 0; c < 16; ++c) {
    const int value = description.palette[static_cast<std::size_t>(c)];
    // The second column's two one-digit numbers get a blank more, so its "=" signs line up.
    if (c < 8) {
      screen.PrintAt(editor.WindowRow + 13 + c, editor.WindowCol, ColorLine(" Color", c, value));
    } else {
      screen.PrintAt(editor.WindowRow + 13 + c - 8, editor.WindowCol + 15,
                     ColorLine(c < 10 ? " Color " : " Color", c, value));
    }
  }
  PrintBoxLines(editor, {{22, 0, " Save this .SET file? "}});
  const int answer = AskYesNoAbort(editor, editor.WindowCol + 1, editor.WindowRow + 24);
  CloseWindow(editor);
  return answer == kYes;
}

}  // namespace

void MakeSetFile(Editor& editor) {
  if (!ConfirmMakeSetFile(editor)) return;
  const SetDescription description = AskSetFigures(editor);
  if (!ConfirmSetFigures(editor, description)) return;

  std::string path = editor.FilePath;
  if (AskFilePath(editor, path, PathPurpose::Save) != 0) return;
  editor.FilePath = path;
  const std::string name = AskFileName(editor, NameLength::WithoutDot, FileKind::SetFile);
  if (name.empty()) return;
  if (!DriveIsReady(editor, kSetFileBytes)) return;

  ShowPrompt(editor, {"Saving..."});
  const std::string fullName = editor.FilePath + name;
  int answer = 0;
  ConfirmOverwrite(editor, fullName, answer);
  if (answer == 0) {
    editor.ErrorFlag = 0;
    SaveImageBlock(editor, fullName, EncodeSetWords(description), 0, kSetFileLength);
  }
  ShowDrawMode(editor);
}

}  // namespace sw
