#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sw {

// How the driver takes a command. Key, click and drag commands are input, handed to the editor one
// at a time; a wait lets virtual time pass; set-up commands change the files, and at the top of a
// script run before the editor starts; checks wait until the editor has settled; a hook command
// changes the editor's state through its hooks and, like input, is skipped once the editor ended.
enum class ScriptKind { Key, Click, Drag, Wait, SetUp, Check, Hook };

// One verb of the script language, a row of its table in headless/Script.cpp.
struct ScriptVerb;

// What one line of a headless script does; its verb's row says how it is taken and run. The
// numbers each command carries are in `args`, in the order its verb's parser notes.
struct ScriptCommand {
  const ScriptVerb* verb = nullptr;
  int line = 0;        // from 1
  std::string source;  // the line as written, for messages
  std::string key;
  std::string text;
  std::string path;
  std::vector<long long> args;
  std::vector<uint8_t> bytes;
};

}  // namespace sw
