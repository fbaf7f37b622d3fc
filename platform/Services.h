#pragma once

#include <functional>
#include <string_view>

#include "platform/Disk.h"
#include "platform/Input.h"
#include "screen/Screen.h"

namespace sw {

// Lets a script change editor state that no command reaches yet ("set FrameWidth 16"). The editor
// installs one; it answers false for a name it does not know.
class ScriptHooks {
 public:
  virtual ~ScriptHooks() = default;
  virtual bool SetState(std::string_view name, int value) = 0;
};

// What the platform gives the editor for one run.
struct Services {
  Screen& screen;
  Keyboard& keyboard;
  Mouse& mouse;
  Clock& clock;
  Speaker& speaker;
  Disk& disk;
  ScriptHooks* hooks = nullptr;
};

// The editor's entry: runs the whole program on the services and returns the exit status.
using EditorEntry = std::function<int(Services&)>;

}  // namespace sw
