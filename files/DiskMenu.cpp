/*
 * Builds the table behind the disk menu and implements two of its entries, the save calculations
 * window and the warnings switch. DiskMenu hands the table to RunCommandMenu, and the other
 * entries point at handlers from the included headers. Both windows take their state from the
 * Editor: the calculations only read the frame size, while the switch may rewrite
 * ActiveFrameWarnings. Each opens its window, prints, waits for the user and then closes it.
 */
#include "files/DiskMenu.h"

#include <string>

#include "files/FrameSets.h"
#include "files/MakeSetFile.h"
#include "files/MessageBoxes.h"
#include "files/SingleFrames.h"
#include "screen/ScreenText.h"
#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {

const CommandMenu& DiskMenuCommands() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. The number is part of each label's text, so moving an entry means renumbering the
  // labels by hand.
  static const CommandMenu menu{1,
                                30,
                                25,
                                "    SAVE AND LOAD FRAMES    ",
                                {{" [1] Save Active Frame", SaveActiveFrame},
                                 {" [2] Sequential Frame Save", SaveSequentialFrames},
                                 {" [3] Random Access Save", SaveRandomFrames},
                                 {" [4] Show Save Calculations", ShowSaveCalculations},
                                 {" [5] Load Single Frame", LoadSingleFrame},
                                 {" [6] Sequential Frame Load", LoadSequentialFrames},
                                 {" [7] Random Access Load", LoadRandomFrames},
                                 {" [8] Create a .SET File", MakeSetFile},
                                 {" [9] Turn Warnings ON/OFF", ToggleWarnings}}};
  return menu;
}

void DiskMenu(Editor& editor) {
  RunCommandMenu(editor, DiskMenuCommands());
}

void ShowSaveCalculations(Editor& editor) {
  const int n = ImageArraySize(editor.FrameWidth, editor.FrameHeight);
  // Whole frames only, as the division drops the remainder: 386 elements per frame give 32767 /
  // 386 = 84. The element count must not be zero here.
  const int maximum = 32767 / n;
  // Two bytes per element plus the 7-byte header, so 386 elements make 779 bytes, the single-frame
  // limit quoted in ShowSingleFrameTooLarge.
  const int fileSize = 2 * n + 7;
  OpenWindow(editor, 25, 12, 32, 19);
  const std::string dashes(30, '-');
  const std::string elements = FormatNumber(n);
  PrintBoxLines(editor, {{0, 0, dashes},
                         {1, 0, "|   SHOW SAVE CALCULATIONS   |"},
                         {2, 0, dashes},
                         {4, 0,
                          " Frame Size =" + FormatNumber(editor.FrameWidth) + "x" +
                              FormatNumber(editor.FrameHeight)},
                         {6, 0, " Max. Saved Frames =" + FormatNumber(maximum)},
                         {8, 0, " Array Size =" + elements + "elements"},
                         {9, 0, " ( i.e. DIM ARRAY%(" + elements + ")  )"},
                         {11, 0, " Single Frame File Size =" + FormatNumber(fileSize)},
                         {12, 0, "(elements * 2 + 7 byte header)"}});
  PrintPressSpace(editor, 14, 1);
  WaitKeyOrClick(editor);
  CloseWindow(editor);
}

void ToggleWarnings(Editor& editor) {
  OpenWindow(editor, 25, 12, 32, 19);
  const std::string dashes(30, '-');
  // Only 1 counts as on; with any other value the window says OFF and a yes stores 1.
  const bool on = editor.ActiveFrameWarnings == 1;
  const std::string state = on ? "ON" : "OFF";
  const std::string other = on ? "OFF" : "ON";
  PrintBoxLines(editor, {{0, 0, dashes},
                         {1, 0, "|    Active Frame Warnings   |"},
                         {2, 0, dashes},
                         {4, 0, " This function will turn on or"},
                         {5, 0, " off the warning window that  "},
                         {6, 0, " cautions - Active Frame Will "},
                         {7, 0, " Be Erased. Experienced users "},
                         {8, 0, " may find these warnings more "},
                         {9, 0, " annoying than helpfull.      "},
                         {11, 0, " Warning messages are now " + state},
                         {13, 0, " Turn them " + other + "?"}});
  // The question is placed relative to WindowCol and WindowRow, so it has to come before
  // CloseWindow.
  const int answer = AskYesNoAbort(editor, editor.WindowCol + 1, editor.WindowRow + 15);
  CloseWindow(editor);
  // Any answer but 1 leaves the setting as it was.
  if (answer == 1) editor.ActiveFrameWarnings = on ? 0 : 1;
}

}  // namespace sw
