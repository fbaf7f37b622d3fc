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

// The numbers each verb's commands carry, as the driver and the checks read them.
std::size_t ArgumentsOf(std::string_view verb) {
  if (verb == "click" || verb == "clicks") return 4;
  if (verb == "drag") return 5;
  if (verb == "expect-pixel" || verb == "print-text") return 3;
  if (verb == "expect-text" || verb == "expect-palette") return 2;
  if (verb == "wait" || verb == "expect-file" || verb == "expect-bytes" || verb == "expect-beeps" ||
      verb == "free-bytes" || verb == "set") {
    return 1;
  }
  if (verb == "expect-magnified") return 7;
  return 0;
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
    if (command.args.size() != ArgumentsOf(VerbName(command)) || command.line < 1) std::abort();
    if (KindOf(command) == ScriptKind::Key && command.key.empty()) std::abort();
    if (!command.path.empty() && !StaysOnDrive(command.path)) std::abort();
  }
  return 0;
}
