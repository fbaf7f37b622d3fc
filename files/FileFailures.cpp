#include "files/FileFailures.h"

#include <initializer_list>
#include <string>

#include "files/MessageBoxes.h"
#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {

namespace {

// The save and load failures tell the user to go on right under their text; every other box
// keeps the same two lines at the foot of the error window.
constexpr int kHandlerPressRow = 10;

}  // namespace

void RunFailureHandler(Editor& editor, FailureHandler handler) {
  switch (handler) {
    case FailureHandler::Save:
      ShowErrorBox(editor,
                   {{4, 0, " Unknown Save Failure"},
                    {6, 0, " The path specified does not"},
                    {7, 0, " exist, or the disk specified"},
                    {8, 0, " reported and error."}},
                   kHandlerPressRow, 0);
      break;
    case FailureHandler::Load:
      ShowErrorBox(editor,
                   {{4, 0, " Unknown Load Failure"},
                    {6, 0, " An unexpected error was "},
                    {7, 0, " encountered during loading."}},
                   kHandlerPressRow, 0);
      break;
    case FailureHandler::TransferCorrupt:
      // This box fills its rows with the explanation and has no room for the usual last lines;
      // it still waits, and the beep makes up for the missing instruction.
      ShowAbortBox(editor);
      PrintBoxLines(editor, {{4, 0, " Bload Transfer Corrupt"},
                             {6, 0, " The data loaded from disk has"},
                             {7, 0, "been corrupted during loading."},
                             {8, 0, " Please try loading the file  "},
                             {9, 0, " again. Repeated failures may "},
                             {10, 0, " indicate a dammaged file or  "},
                             {11, 0, " hardware problems.           "}});
      editor.speaker.Beep();
      WaitKeyOrClick(editor);
      CloseWindow(editor);
      break;
    case FailureHandler::Quiet:
      break;
  }
  editor.ErrorFlag = 1;
}

void ShowWrongFileType(Editor& editor, std::string_view fullName) {
  ShowErrorBox(editor, {{4, 0, " Wrong File Type Error."},
                        {6, 0, " The file:"},
                        {7, 0, ArrowAndName(fullName)},
                        {8, 0, " is not a memory image file."},
                        {10, 0, " (i.e. not created by BSAVE)"},
                        {12, 0, " Please consult the progam "},
                        {13, 0, " documentation or the Quick "},
                        {14, 0, " Basic Bible for details.   "}});
}

void ShowWrongFileSize(Editor& editor, std::string_view fullName) {
  ShowErrorBox(editor, {{4, 0, " Wrong File Size Error."},
                        {6, 0, " The file:"},
                        {7, 0, ArrowAndName(fullName)},
                        {8, 0, " is too large.              "},
                        {9, 0, std::string(28, ' ')},
                        {10, 0, " Please consult the program "},
                        {11, 0, " documentation for details. "}});
}

void ShowSingleFrameTooLarge(Editor& editor, std::string_view fullName) {
  // The pointer is already hidden whenever the editor draws; hiding it once more and showing it
  // once after the box keeps the driver's counter where the caller left it, so the pointer still
  // comes back at the next wait.
  HidePointer(editor);
  ShowAbortBox(editor);
  PrintBoxLines(editor, {{4, 0, " Wrong File Size Error."},
                         {6, 0, " The file:"},
                         {7, 0, ArrowAndName(fullName)},
                         {8, 0, " is too large.              "},
                         {9, 0, std::string(28, ' ')},
                         {10, 0, " The maximum file size for a  "},
                         {11, 0, " single frame is 779 bytes.   "},
                         {12, 0, "(ArrayDim * 2 + 7 byte header)"},
                         {14, 0, " Please consult the program"},
                         {15, 0, " documentation for details."}});
  PrintPressSpace(editor, kBoxPressRow, 0);
  WaitKeyOrClick(editor);
  CloseWindow(editor);
  ShowPointer(editor);
}

int CheckFileFound(Editor& editor, std::string_view name) {
  if (!editor.disk.FindFirst(editor.FilePath + std::string(name)).empty()) return 0;
  ShowErrorBox(
      editor,
      {{4, 0, " File Not Found Error."}, {8, 0, " Cannot find file:"}, {9, 0, ArrowAndName(name)}});
  return 1;
}

void ShowTransferCorrupt(Editor& editor) {
  ShowErrorBox(editor, {{4, 0, " Bload Transfer Corrupt"},
                        {6, 0, " The data loaded from disk"},
                        {7, 0, " has been corrupted during"},
                        {8, 0, "loading. "},
                        {10, 0, " Please try loading the file  "},
                        {11, 0, " again. Repeated failures may "},
                        {12, 0, " indicate a dammaged file or  "},
                        {13, 0, " hardware problems.           "}});
}

void ShowBadDrive(Editor& editor, std::string_view drive) {
  ShowErrorBox(editor, {{4, 0, " Bad Drive Specification "},
                        {7, 0, " Drive " + std::string(drive) + " does not exist or is"},
                        {8, 0, " not responding."}});
}

void ShowInsufficientSpace(Editor& editor, std::string_view drive) {
  ShowErrorBox(editor, {{4, 0, " Insufficient Space"},
                        {7, 0, " Drive " + std::string(drive) + " does not have enough"},
                        {8, 0, " bytes free to save the file."}});
}

}  // namespace sw
