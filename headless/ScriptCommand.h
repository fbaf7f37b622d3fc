#pragma once

#include <cstdint>
#include <string>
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
  ExpectScreen,         // path = the picture, in the script's folder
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

}  // namespace sw
