#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "disk/DosDisk.h"
#include "headless/ScriptCommand.h"
#include "platform/Services.h"
#include "screen/Screen.h"

namespace sw {

// The host folders a script works with.
struct ScriptPlaces {
  std::filesystem::path driveC;    // drive C, which script paths are relative to
  std::filesystem::path output;    // where snap and dump files go: the folder the run started in
  std::filesystem::path data;      // the start-up data files, for copy-data
  std::filesystem::path script{};  // the script's own folder, where expect-screen's pictures lie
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

// What each command that is not input does when it runs; the verb table of the script language
// names them beside the verbs (headless/Script.cpp).
using RunVerb = ScriptResult (*)(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunSnap(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunDump(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunExpectText(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunExpectPixel(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunExpectPalette(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunExpectFile(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunExpectNoFile(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunExpectBytes(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunExpectBeeps(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunExpectMagnified(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunExpectScreen(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunPrintText(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunExpectSameDump(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunExpectDifferentDump(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunWriteFile(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunCopyData(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunMakeDir(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunRemove(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunFreeBytes(const ScriptCommand& command, const ScriptContext& context);
ScriptResult RunSet(const ScriptCommand& command, const ScriptContext& context);

// The screen as seen, written as a PNG file beside the folder the run started in, named after it
// (a run in "runs/undo" writes "runs/undo.seen.png"): the picture of a failed check. The file's
// path, or nothing when it could not be written.
std::optional<std::filesystem::path> WriteScreenAsSeen(const Screen& screen,
                                                       const ScriptPlaces& places);

// The host path of a relative path on a drive folder, each existing component matched without
// regard to case; components that do not exist yet are kept as written.
std::filesystem::path HostPathOn(const std::filesystem::path& root, std::string_view path);

}  // namespace sw
