#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// What one line of a headless script does. The numbers each command carries are in `args`, in
// the order noted here.
enum class ScriptOp {
  Key,                  // key, type: `key` is what ReadKey gives
  Click,                // click, clicks: args = count, x, y, button (0 left, 1 right)
  Drag,                 // args = x1, y1, x2, y2, button
  Wait,                 // args = virtual microseconds
  Snap,                 // path = the PNG file
  Dump,                 // path = the dump file
  ExpectText,           // args = row, col; text = the UTF-8 text
  ExpectPixel,          // args = x, y, attribute
  ExpectPalette,        // args = attribute, colour
  ExpectFile,           // path on drive C; args = size
  ExpectNoFile,         // path on drive C
  ExpectBytes,          // path on drive C; args = offset; bytes
  ExpectBeeps,          // args = count
  ExpectMagnified,      // args = sx, sy, w, h, dx, dy, scale
  PrintText,            // args = row, col, length
  ExpectSameDump,       // path and text = two dump files
  ExpectDifferentDump,  // the same
  WriteFile,            // path on drive C; bytes
  CopyData,             // text = the data file's name; path = where it goes on drive C
  MakeDir,              // path on drive C
  Remove,               // path on drive C
  FreeBytes,            // text = the drive letter; args = bytes
  Set,                  // text = the state's name; args = value
};

struct ScriptCommand {
  ScriptOp op = ScriptOp::Key;
  int line = 0;        // from 1
  std::string source;  // the line as written, for messages
  std::string key;
  std::string text;
  std::string path;
  std::vector<long long> args;
  std::vector<uint8_t> bytes;
};

// Set-up commands change the files before or while the editor runs; at the top of a script they
// run before the editor starts.
bool IsSetUp(ScriptOp op);
// Input commands are handed to the editor one at a time. Apart from them and `wait`, every
// command that is not an opening set-up command waits until the editor has settled.
bool IsInput(ScriptOp op);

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
