#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "headless/ScriptActions.h"
#include "headless/ScriptCommand.h"

namespace sw {

// Set-up commands change the files before or while the editor runs; at the top of a script they
// run before the editor starts.
bool IsSetUp(ScriptOp op);
// Input commands are handed to the editor one at a time. Apart from them and `wait`, every
// command that is not an opening set-up command waits until the editor has settled.
bool IsInput(ScriptOp op);

// Runs one command that is not input: a check, a snap or dump, a print-text, a set-up command.
ScriptResult RunScriptCommand(const ScriptCommand& command, const ScriptContext& context);

// Parses a whole script; `type` lines become one Key command per character. On a bad line gives
// nothing and sets `error` to "line N: what is wrong: the line".
std::optional<std::vector<ScriptCommand>> ParseScript(std::string_view text, std::string& error);

// Reads and parses the script file line by line, each line refused as soon as it is longer than a
// script's lines may be (comments too), so no file, however large, is held whole. Refused with
// `error` set, as ParseScript refuses a bad line, and also for a file that cannot be read or is
// not a regular file (a folder, a device, a pipe).
std::optional<std::vector<ScriptCommand>> ReadScriptFile(const std::string& path,
                                                         std::string& error);

}  // namespace sw
