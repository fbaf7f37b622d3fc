// The headless script parser on any text: it gives commands or one message naming the line, and
// every command it gives carries the arguments its kind is run with.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "headless/Script.h"

using namespace sw;

namespace {

std::size_t ArgumentsOf(ScriptOp op) {
  switch (op) {
    case ScriptOp::Click:
      return 4;
    case ScriptOp::Drag:
      return 5;
    case ScriptOp::ExpectPixel:
    case ScriptOp::PrintText:
      return 3;
    case ScriptOp::ExpectText:
    case ScriptOp::ExpectPalette:
      return 2;
    case ScriptOp::Wait:
    case ScriptOp::ExpectFile:
    case ScriptOp::ExpectBytes:
    case ScriptOp::ExpectBeeps:
    case ScriptOp::FreeBytes:
    case ScriptOp::Set:
      return 1;
    case ScriptOp::ExpectMagnified:
      return 7;
    default:
      return 0;
  }
}

// A path the parser lets through is relative and never climbs out of drive C.
bool StaysOnDrive(std::string_view path) {
  if (path.front() == '/' || path.find(':') != std::string_view::npos) return false;
  for (std::size_t at = 0; at <= path.size();) {
    const std::size_t end = std::min(path.find('/', at), path.size());
    if (path.substr(at, end - at) == "..") return false;
    at = end + 1;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto commands = ParseScript(text, error);
  if (!commands) {
    if (!error.starts_with("line ")) std::abort();
    return 0;
  }
  for (const ScriptCommand& command : *commands) {
    if (command.args.size() != ArgumentsOf(command.op) || command.line < 1) std::abort();
    if (command.op == ScriptOp::Key && command.key.empty()) std::abort();
    if (!command.path.empty() && !StaysOnDrive(command.path)) std::abort();
  }
  return 0;
}
