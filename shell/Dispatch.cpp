#include "shell/Dispatch.h"

#include <string>

#include "toolkit/Prompts.h"

namespace sw {

void HandleKey(Editor& editor) {
  const std::string key = editor.keyboard.ReadKey();
  if (key.empty()) {
    return;
  }
  switch (key[0]) {
    case 'Q':
    case 'q':
      ConfirmExit(editor);
      break;
    default:
      break;
  }
}

void HandleMouse([[maybe_unused]] Editor& editor) {}
void ModeMenu([[maybe_unused]] Editor& editor) {}

}  // namespace sw
