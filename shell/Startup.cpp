/*
 * Takes the editor from unsized page arrays through title, initialisation and main screen into the
 * loop that runs until QuitRequested is set. The order matters: the page arrays get their size
 * before CaptureEmptyPages fills them, and that capture waits until DrawMainScreen has left the
 * storage area empty. A failed title or Initialise goes through FatalExit and ends with status 1.
 */
#include "shell/Startup.h"

#include <string>

#include "core/FrameStore.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "shell/Dispatch.h"
#include "shell/FatalExit.h"
#include "shell/Initialise.h"
#include "shell/ScriptState.h"
#include "shell/TitleScreen.h"

namespace sw {

namespace {

// The page in view keeps its frames on the screen, so its array is only a stub; every other page
// holds a picture of the whole storage area.
void CreatePageArrays(Editor& editor) {
  editor.FramePage[1].Redim(2);
  for (int page = 2; page <= 6; ++page) {
    editor.FramePage[static_cast<std::size_t>(page)].Redim(kPageArraySize);
  }
}

void CaptureEmptyPages(Editor& editor) {
  for (int page = 2; page <= 6; ++page) {
    editor.screen.GetImage(kStorageArea, editor.FramePage[static_cast<std::size_t>(page)]);
  }
}

}  // namespace

int RunEditor(Services& services) {
  Editor editor(services);
  EditorScriptHooks hooks(editor);
  // The hooks object lives in this call, so the former pointer is put back before returning;
  // otherwise services would keep pointing at a destroyed object.
  ScriptHooks* const previousHooks = services.hooks;
  services.hooks = &hooks;
  const int status = RunStartup(editor);
  services.hooks = previousHooks;
  return status;
}

int RunStartup(Editor& editor, const std::function<void()>& afterPass) {
  CreatePageArrays(editor);
  std::string failedFile;
  if (!ShowTitleScreen(editor, failedFile)) {
    FatalExit(editor, failedFile);
    return 1;
  }
  editor.screen.SetScreenMode(ScreenMode::Graphics);
  editor.screen.SetTextRows(43);
  if (!Initialise(editor, failedFile)) {
    FatalExit(editor, failedFile);
    return 1;
  }
  DrawMainScreen(editor);
  CaptureEmptyPages(editor);
  while (!editor.QuitRequested) {
    MainLoopPass(editor);
    if (afterPass && !editor.QuitRequested) afterPass();
  }
  return 0;
}

std::array<std::string, 257> MakeOrdinalNames() {
  std::array<std::string, 257> names{};
  for (int n = 1; n <= 256; ++n) {
    const char* suffix = "th";
    const int lastTwo = n % 100;
    // 11 to 13 keep "th" in each hundred: 112 leaves 12 and becomes "112th", while 121 leaves 21,
    // passes the test and becomes "121st".
    if (lastTwo < 11 || lastTwo > 13) {
      switch (n % 10) {
        case 1:
          suffix = "st";
          break;
        case 2:
          suffix = "nd";
          break;
        case 3:
          suffix = "rd";
          break;
        default:
          break;
      }
    }
    names[static_cast<std::size_t>(n)] = std::to_string(n) + suffix;
  }
  return names;
}

}  // namespace sw
