#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "disk/DosDisk.h"
#include "headless/Script.h"
#include "platform/Services.h"
#include "screen/Screen.h"

namespace sw {

// The host folders a script works with.
struct ScriptPlaces {
  std::filesystem::path driveC;  // drive C, which script paths are relative to
  std::filesystem::path output;  // where snap and dump files go: the folder the run started in
  std::filesystem::path data;    // the start-up data files, for copy-data
};

struct ScriptContext {
  Screen& screen;
  DosDisk& disk;
  const ScriptPlaces& places;
  int beeps = 0;
  ScriptHooks* hooks = nullptr;
};

enum class ScriptOutcome { Done, Failed, ScriptError };

struct ScriptResult {
  ScriptOutcome outcome = ScriptOutcome::Done;
  std::string message;  // what was seen, for a failed check; what went wrong, for an error
};

// Runs one command that is not input: a check, a snap or dump, a print-text, a set-up command.
ScriptResult RunScriptCommand(const ScriptCommand& command, const ScriptContext& context);

// The host path of a relative path on a drive folder, each existing component matched without
// regard to case; components that do not exist yet are kept as written.
std::filesystem::path HostPathOn(const std::filesystem::path& root, std::string_view path);

}  // namespace sw
