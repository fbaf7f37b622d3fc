#pragma once

#include <string_view>

#include "core/Editor.h"
#include "platform/Services.h"

namespace sw {

// Lets a headless script put the editor into a state that no command reaches yet. Each name keeps
// the screen in step with the value, as the command that will own it must.
class EditorScriptHooks : public ScriptHooks {
 public:
  explicit EditorScriptHooks(Editor& editor) : editor_(editor) {}
  bool SetState(std::string_view name, int value) override;

 private:
  Editor& editor_;
};

}  // namespace sw
