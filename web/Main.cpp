#include "shell/Startup.h"
#include "web/Page.h"

// The editor in a browser tab: the page's script has laid out drive C from the browser's storage
// before this runs.
int main() {
  const sw::EditorEntry editor = [](sw::Services& services) { return sw::RunEditor(services); };
  return sw::RunPage(editor);
}
