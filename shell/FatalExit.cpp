/*
 * Leaves graphics mode before printing, so the message can follow a failure at either startup
 * stage; a click also ends the wait, and the caller then returns status 1.
 */
#include "shell/FatalExit.h"

#include <string>

#include "toolkit/Prompts.h"

namespace sw {

void FatalExit(Editor& editor, std::string_view fileName) {
  Screen& screen = editor.screen;
  screen.SetScreenMode(ScreenMode::Text);
  screen.SetTextColor(15);
  screen.Locate(1, 1);
  screen.Print("ERROR - PROGRAM EXECUTION TERMINATED", true);
  screen.Print("", true);
  screen.Print("Program can't load file " + std::string(fileName), true);
  screen.Print("", true);
  screen.Print("Press any key to return to DOS.", true);
  WaitKeyOrClick(editor);
}

}  // namespace sw
