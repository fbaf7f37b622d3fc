#include "core/Editor.h"
#include "shell/Startup.h"
#include "web/Page.h"
#include "web/PageWork.h"

// The editor in a browser tab: the page's script has laid out drive C from the browser's storage
// before this runs. After each pass of the main loop the page learns whether the work has changed:
// the history of changes holds a step from the first change on, and keeps one for as long as the
// editor runs, undone or not.
int main() {
  const sw::EditorEntry entry = [](sw::Services& services) {
    sw::Editor editor(services);
    return sw::RunStartup(editor, [&editor] {
      const sw::UndoHistory& history = editor.ChangeHistory;
      sw::TellPageOfWork(history.UndoCount() + history.RedoCount() > 0);
    });
  };
  return sw::RunPage(entry);
}
