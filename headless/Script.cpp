#include "headless/Script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/Input.h"
#include "screen/Font.h"
#include "screen/Screen.h"

namespace sw {

namespace {

// A bad line is given up on from deep inside its parsing; ParseScript catches the message and
// adds the line, so nothing is thrown past it.
struct Failure {
  std::string what;
};

// No field of the editor takes more than a line of the screen, so a `type` line many times longer
// is a mistake; a line of any command longer than the largest file a script may need to write in
// hex is one too.
constexpr std::size_t kLongestTyping = 4096;
constexpr std::size_t kLongestLine = 1 << 20;
constexpr std::size_t kExcerpt = 60;

std::string Excerpt(std::string_view line) {
  if (line.size() <= kExcerpt) return std::string(line);
  return std::string(line.substr(0, kExcerpt)) + "...";
}

std::string Extended(int scanCode) {
  return std::string(1, '\0') + static_cast<char>(scanCode);
}

using KeyTable = std::map<std::string, std::string, std::less<>>;

KeyTable MakeKeyNames() {
  KeyTable table{
      {"Enter", "\r"},
      {"Esc", "\x1b"},
      {"Backspace", "\b"},
      {"Space", " "},
      {"Tab", "\t"},
      {"Up", Extended(kScanUp)},
      {"Down", Extended(kScanDown)},
      {"Left", Extended(kScanLeft)},
      {"Right", Extended(kScanRight)},
      {"PgUp", Extended(kScanPageUp)},
      {"PgDn", Extended(kScanPageDown)},
      {"CtrlPgUp", Extended(kScanCtrlPageUp)},
      {"CtrlPgDn", Extended(kScanCtrlPageDown)},
      {"CtrlLeft", Extended(kScanCtrlLeft)},
      {"CtrlRight", Extended(kScanCtrlRight)},
      {"CtrlZ", "\x1a"},
      {"CtrlY", "\x19"},
  };
  for (int f = 1; f <= 10; ++f)
    table["F" + std::to_string(f)] = Extended(kScanF1 - 1 + f);
  return table;
}

const KeyTable& KeyNames() {
  static const KeyTable names = MakeKeyNames();
  return names;
}

// Text as code page 437 bytes. Plain ASCII is the same in both, so it needs no table.
std::optional<std::string> ToCodePage(std::string_view text) {
  bool ascii = true;
  for (char c : text)
    ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return std::string(text);
  return Utf8ToCp437(text);
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (true) {
    at = text.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) break;
    const std::size_t end = std::min(text.find_first_of(" \t", at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

long long Integer(std::string_view word, long long low, long long high, std::string_view what) {
  int base = 10;
  std::string_view digits = word;
  if (digits.starts_with("0x") || digits.starts_with("0X")) {
    base = 16;
    digits.remove_prefix(2);
  }
  long long value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    throw Failure{std::string(what) + " is not a number"};
  if (value < low || value > high)
    throw Failure{std::string(what) + " must be " + std::to_string(low) + " to " +
                  std::to_string(high)};
  return value;
}

// A number in the plain decimal form (digits, a point, an exponent), as floating-point
// std::from_chars reads it; that one is missing from the browser build's library, so strtod reads
// it here, with the forms only strtod knows (a sign in front, hexadecimal) turned away first.
std::optional<double> Decimal(std::string_view word) {
  if (word.empty() || word.front() == '+' || word.find_first_of("xX") != std::string_view::npos)
    return std::nullopt;
  const std::string text(word);
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

std::vector<uint8_t> HexBytes(const std::vector<std::string_view>& words, std::size_t first) {
  std::vector<uint8_t> bytes;
  for (std::size_t i = first; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (word.size() % 2 != 0) throw Failure{"hex bytes come in pairs of digits"};
    for (std::size_t at = 0; at < word.size(); at += 2) {
      unsigned value = 0;
      const auto [end, error] = std::from_chars(word.data() + at, word.data() + at + 2, value, 16);
      if (error != std::errc() || end != word.data() + at + 2) throw Failure{"bad hex byte"};
      bytes.push_back(static_cast<uint8_t>(value));
    }
  }
  return bytes;
}

// A relative path with no component that climbs out of the folder it is relative to, with '/'
// between its components; the two complaints say which folder that is. A NUL would end the name
// the host is given early, so another file than the one named would be used.
std::string RelativePath(std::string_view word, const char* notRelative, const char* climbsOut) {
  if (word.find('\0') != std::string_view::npos) throw Failure{"a path holds no NUL"};
  std::string path(word);
  for (char& c : path)
    if (c == '\\') c = '/';
  if (path.empty() || path.front() == '/' || path.find(':') != std::string::npos)
    throw Failure{notRelative};
  std::size_t at = 0;
  while (at <= path.size()) {
    const std::size_t end = std::min(path.find('/', at), path.size());
    if (path.compare(at, end - at, "..") == 0) throw Failure{climbsOut};
    at = end + 1;
  }
  return path;
}

// A path inside drive C.
std::string DrivePath(std::string_view word) {
  return RelativePath(word, "the path must be relative to drive C",
                      "the path must stay on drive C");
}

void Count(const std::vector<std::string_view>& words, std::size_t low, std::size_t high) {
  if (words.size() >= low + 1 && words.size() <= high + 1) return;
  if (low != high)
    throw Failure{"takes " + std::to_string(low) + " to " + std::to_string(high) + " arguments"};
  throw Failure{"takes " + std::to_string(low) + (low == 1 ? " argument" : " arguments")};
}

int Button(const std::vector<std::string_view>& words, std::size_t at) {
  if (words.size() <= at || words[at] == "left") return 0;
  if (words[at] == "right") return 1;
  throw Failure{"the button is left or right"};
}

constexpr long long kMaxX = kScreenWidth - 1;
constexpr long long kMaxY = kScreenHeight - 1;

// One line of a verb as its parser takes it: the whole line and its words, the verb first.
struct VerbLine {
  std::string_view line;
  std::vector<std::string_view> words;

  long long Number(std::size_t at, long long low, long long high, std::string_view what) const {
    return Integer(words[at], low, high, what);
  }
};

// Each parser adds the commands of one line, the command as begun from the line and its verb.
using ParseVerb = void (*)(const VerbLine& in, ScriptCommand command,
                           std::vector<ScriptCommand>& out);

ScriptCommand& Add(std::vector<ScriptCommand>& out, ScriptCommand command) {
  out.push_back(std::move(command));
  return out.back();
}

void ParseKey(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  const auto named = KeyNames().find(in.words[1]);
  std::optional<std::string> key;
  if (named != KeyNames().end()) {
    key = named->second;
  } else if (auto codes = ToCodePage(in.words[1]); codes && codes->size() == 1) {
    key = std::move(codes);
  }
  if (!key) throw Failure{"unknown key \"" + std::string(in.words[1]) + "\""};
  Add(out, std::move(command)).key = *key;
}

void ParseType(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  const std::string_view line = in.line;
  const std::size_t start = line.find_first_not_of(" \t");
  if (line.size() <= start + 5) throw Failure{"nothing to type"};
  if (line.size() - start - 5 > kLongestTyping)
    throw Failure{"more than " + std::to_string(kLongestTyping) + " characters to type"};
  const auto codes = ToCodePage(line.substr(start + 5));
  if (!codes) throw Failure{"a character has no code page 437 code"};
  // Each key keeps an excerpt of the line for its messages, not the whole line, so a long line
  // costs memory in proportion to its length.
  command.source = Excerpt(line);
  for (char c : *codes) {
    command.key = std::string(1, c);
    Add(out, command);
  }
}

void ParseClick(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  command.args = {1, in.Number(1, 0, kMaxX, "X"), in.Number(2, 0, kMaxY, "Y"), Button(in.words, 3)};
  Add(out, std::move(command));
}

void ParseClicks(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  command.args = {in.Number(1, 1, 1000, "the count"), in.Number(2, 0, kMaxX, "X"),
                  in.Number(3, 0, kMaxY, "Y"), Button(in.words, 4)};
  Add(out, std::move(command));
}

void ParseDrag(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  command.args = {in.Number(1, 0, kMaxX, "X1"), in.Number(2, 0, kMaxY, "Y1"),
                  in.Number(3, 0, kMaxX, "X2"), in.Number(4, 0, kMaxY, "Y2"), Button(in.words, 5)};
  Add(out, std::move(command));
}

void ParseWait(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  const std::string_view word = in.words[1];
  const double seconds = Decimal(word).value_or(-1);
  if (!(seconds >= 0) || seconds > 86400) throw Failure{"the wait is 0 to 86400 seconds"};
  command.args = {std::llround(seconds * 1e6)};
  Add(out, std::move(command));
}

// snap, dump, expect-no-file, make-dir and remove: one path on drive C.
void ParsePath(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  command.path = DrivePath(in.words[1]);
  Add(out, std::move(command));
}

void ParseTwoDumps(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  command.path = DrivePath(in.words[1]);
  command.text = DrivePath(in.words[2]);
  Add(out, std::move(command));
}

void ParseExpectText(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  const std::string_view line = in.line;
  const std::size_t open = line.find('"');
  const std::size_t close = line.rfind('"');
  if (open == std::string_view::npos || close == open) throw Failure{"the text goes in quotes"};
  const std::vector<std::string_view> head = Words(line.substr(0, open));
  if (head.size() != 3) throw Failure{"takes ROW COL \"TEXT\""};
  const std::string_view text = line.substr(open + 1, close - open - 1);
  const auto codes = ToCodePage(text);
  if (!codes) throw Failure{"a character has no code page 437 code"};
  if (codes->empty()) throw Failure{"the text is empty"};
  const long long row = Integer(head[1], 1, 43, "ROW");
  const long long col = Integer(head[2], 1, 80, "COL");
  if (col + static_cast<long long>(codes->size()) - 1 > 80)
    throw Failure{"the text runs past column 80"};
  command.args = {row, col};
  command.text = std::string(text);
  Add(out, std::move(command));
}

void ParseExpectPixel(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  command.args = {in.Number(1, 0, kMaxX, "X"), in.Number(2, 0, kMaxY, "Y"),
                  in.Number(3, 0, 15, "the attribute")};
  Add(out, std::move(command));
}

void ParseExpectPalette(const VerbLine& in, ScriptCommand command,
                        std::vector<ScriptCommand>& out) {
  command.args = {in.Number(1, 0, 15, "the attribute"), in.Number(2, 0, 63, "the colour")};
  Add(out, std::move(command));
}

void ParseExpectFile(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  command.path = DrivePath(in.words[1]);
  command.args = {in.Number(2, 0, 1LL << 40, "the size")};
  Add(out, std::move(command));
}

void ParseExpectBytes(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  if (in.words.size() < 4) throw Failure{"takes PATH OFFSET HEX..."};
  command.path = DrivePath(in.words[1]);
  command.args = {in.Number(2, 0, 1LL << 40, "the offset")};
  command.bytes = HexBytes(in.words, 3);
  Add(out, std::move(command));
}

void ParseExpectBeeps(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  command.args = {in.Number(1, 0, 1LL << 30, "the count")};
  Add(out, std::move(command));
}

void ParseExpectMagnified(const VerbLine& in, ScriptCommand command,
                          std::vector<ScriptCommand>& out) {
  const long long sx = in.Number(1, 0, kMaxX, "SX"), sy = in.Number(2, 0, kMaxY, "SY");
  const long long w = in.Number(3, 1, kScreenWidth, "W"), h = in.Number(4, 1, kScreenHeight, "H");
  const long long dx = in.Number(5, 0, kMaxX, "DX"), dy = in.Number(6, 0, kMaxY, "DY");
  const long long scale = in.Number(7, 1, kScreenWidth, "SCALE");
  if (sx + w > kScreenWidth || sy + h > kScreenHeight || dx + scale * w > kScreenWidth ||
      dy + scale * h > kScreenHeight)
    throw Failure{"the regions leave the screen"};
  command.args = {sx, sy, w, h, dx, dy, scale};
  Add(out, std::move(command));
}

// The picture lies in the script's own folder or below it, so a script and its pictures move
// together.
void ParseExpectScreen(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  const std::string path =
      RelativePath(in.words[1], "the picture's path must be relative to the script's folder",
                   "the picture must lie in the script's folder");
  command.path = path;
  Add(out, std::move(command));
}

void ParsePrintText(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  const long long row = in.Number(1, 1, 43, "ROW");
  const long long col = in.Number(2, 1, 80, "COL");
  command.args = {row, col, in.Number(3, 1, 81 - col, "LEN")};
  Add(out, std::move(command));
}

void ParseWriteFile(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  if (in.words.size() < 2) throw Failure{"takes PATH HEX..."};
  command.path = DrivePath(in.words[1]);
  command.bytes = HexBytes(in.words, 2);
  Add(out, std::move(command));
}

void ParseCopyData(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  const std::string name(in.words[1]);
  if (name.find_first_of(std::string_view("/\\:\0", 4)) != std::string::npos || name == "." ||
      name == "..")
    throw Failure{"NAME is a plain file name"};
  command.text = name;
  command.path = DrivePath(in.words.size() > 2 ? in.words[2] : in.words[1]);
  Add(out, std::move(command));
}

void ParseFreeBytes(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  std::string_view drive = in.words[1];
  if (drive.size() == 2 && drive[1] == ':') drive.remove_suffix(1);
  if (drive.size() != 1 || !std::isalpha(static_cast<unsigned char>(drive[0])))
    throw Failure{"DRIVE is a letter"};
  command.text = std::string(1, static_cast<char>(std::toupper(drive[0])));
  command.args = {in.Number(2, -1, 1LL << 40, "the byte count")};
  Add(out, std::move(command));
}

void ParseSet(const VerbLine& in, ScriptCommand command, std::vector<ScriptCommand>& out) {
  command.text = std::string(in.words[1]);
  command.args = {in.Number(2, -2147483648LL, 2147483647LL, "the value")};
  Add(out, std::move(command));
}

// A verb that takes any number of arguments counts them itself.
constexpr int kAnyCount = -1;

}  // namespace

// The script language: one row per verb, its name, how many arguments it takes, how the driver
// takes its commands, its parser and, for a command that is not input, how it runs. A new verb is
// a row here with its parser and action. The note above a row says what its commands carry.
struct ScriptVerb {
  std::string_view name;
  int least;
  int most;
  ScriptKind kind;
  ParseVerb parse;
  RunVerb run;
};

namespace {

constexpr ScriptVerb kVerbs[] = {
    // key, type: `key` is what ReadKey gives
    {"key", 1, 1, ScriptKind::Key, ParseKey, nullptr},
    {"type", kAnyCount, kAnyCount, ScriptKind::Key, ParseType, nullptr},
    // click, clicks: args = count, x, y, button (0 left, 1 right)
    {"click", 2, 3, ScriptKind::Click, ParseClick, nullptr},
    {"clicks", 3, 4, ScriptKind::Click, ParseClicks, nullptr},
    // args = x1, y1, x2, y2, button
    {"drag", 4, 5, ScriptKind::Drag, ParseDrag, nullptr},
    // args = virtual microseconds
    {"wait", 1, 1, ScriptKind::Wait, ParseWait, nullptr},
    // path = the PNG file
    {"snap", 1, 1, ScriptKind::Check, ParsePath, RunSnap},
    // path = the dump file
    {"dump", 1, 1, ScriptKind::Check, ParsePath, RunDump},
    // expect-same-dump, expect-different-dump: path and text = two dump files
    {"expect-same-dump", 2, 2, ScriptKind::Check, ParseTwoDumps, RunExpectSameDump},
    {"expect-different-dump", 2, 2, ScriptKind::Check, ParseTwoDumps, RunExpectDifferentDump},
    // args = row, col; text = the UTF-8 text
    {"expect-text", kAnyCount, kAnyCount, ScriptKind::Check, ParseExpectText, RunExpectText},
    // args = x, y, attribute
    {"expect-pixel", 3, 3, ScriptKind::Check, ParseExpectPixel, RunExpectPixel},
    // args = attribute, colour
    {"expect-palette", 2, 2, ScriptKind::Check, ParseExpectPalette, RunExpectPalette},
    // path on drive C; args = size
    {"expect-file", 2, 2, ScriptKind::Check, ParseExpectFile, RunExpectFile},
    // path on drive C
    {"expect-no-file", 1, 1, ScriptKind::Check, ParsePath, RunExpectNoFile},
    // path on drive C; args = offset; bytes
    {"expect-bytes", kAnyCount, kAnyCount, ScriptKind::Check, ParseExpectBytes, RunExpectBytes},
    // args = count
    {"expect-beeps", 1, 1, ScriptKind::Check, ParseExpectBeeps, RunExpectBeeps},
    // args = sx, sy, w, h, dx, dy, scale
    {"expect-magnified", 7, 7, ScriptKind::Check, ParseExpectMagnified, RunExpectMagnified},
    // path = the picture, in the script's folder
    {"expect-screen", 1, 1, ScriptKind::Check, ParseExpectScreen, RunExpectScreen},
    // args = row, col, length
    {"print-text", 3, 3, ScriptKind::Check, ParsePrintText, RunPrintText},
    // path on drive C; bytes
    {"write-file", kAnyCount, kAnyCount, ScriptKind::SetUp, ParseWriteFile, RunWriteFile},
    // text = the data file's name; path = where it goes on drive C
    {"copy-data", 1, 2, ScriptKind::SetUp, ParseCopyData, RunCopyData},
    // make-dir, remove: path on drive C
    {"make-dir", 1, 1, ScriptKind::SetUp, ParsePath, RunMakeDir},
    {"remove", 1, 1, ScriptKind::SetUp, ParsePath, RunRemove},
    // text = the drive letter; args = bytes
    {"free-bytes", 2, 2, ScriptKind::SetUp, ParseFreeBytes, RunFreeBytes},
    // text = the state's name; args = value
    {"set", 2, 2, ScriptKind::Hook, ParseSet, RunSet},
};

void ParseLine(std::string_view line, ScriptCommand command, std::vector<ScriptCommand>& out) {
  VerbLine in{line, Words(line)};
  const std::string_view name = in.words[0];
  for (const ScriptVerb& verb : kVerbs) {
    if (verb.name != name) continue;
    if (verb.least != kAnyCount)
      Count(in.words, static_cast<std::size_t>(verb.least), static_cast<std::size_t>(verb.most));
    command.verb = &verb;
    verb.parse(in, std::move(command), out);
    return;
  }
  throw Failure{"unknown command \"" + std::string(name) + "\""};
}

// One line of a script, numbered from 1, its line end taken off: nothing for a blank line or a
// comment, else its commands, added to `commands`. False, with `error` set, for a bad line.
// Every line counts against the longest a script may have, comments too.
bool ParseScriptLine(std::string_view line, int number, std::vector<ScriptCommand>& commands,
                     std::string& error) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (line.size() > kLongestLine) {
    error = "line " + std::to_string(number) + ": longer than " + std::to_string(kLongestLine) +
            " characters: " + Excerpt(line);
    return false;
  }
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos || line[first] == '#') return true;
  ScriptCommand command;
  command.line = number;
  command.source = std::string(line);
  try {
    ParseLine(line, std::move(command), commands);
  } catch (const Failure& failure) {
    error = "line " + std::to_string(number) + ": " + failure.what + ": " + Excerpt(line);
    return false;
  }
  return true;
}

}  // namespace

ScriptKind KindOf(const ScriptCommand& command) {
  assert(command.verb != nullptr && "every command comes from its verb's row");
  return command.verb->kind;
}

std::string_view VerbName(const ScriptCommand& command) {
  assert(command.verb != nullptr && "every command comes from its verb's row");
  return command.verb->name;
}

bool IsSetUp(const ScriptCommand& command) {
  return KindOf(command) == ScriptKind::SetUp;
}

bool IsInput(const ScriptCommand& command) {
  const ScriptKind kind = KindOf(command);
  return kind == ScriptKind::Key || kind == ScriptKind::Click || kind == ScriptKind::Drag;
}

ScriptResult RunScriptCommand(const ScriptCommand& command, const ScriptContext& context) {
  const RunVerb run = command.verb == nullptr ? nullptr : command.verb->run;
  if (run == nullptr) return {ScriptOutcome::ScriptError, "input is not run as a command"};
  return run(command, context);
}

std::optional<std::vector<ScriptCommand>> ParseScript(std::string_view text, std::string& error) {
  std::vector<ScriptCommand> commands;
  int number = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (!ParseScriptLine(line, ++number, commands, error)) return std::nullopt;
  }
  return commands;
}

std::optional<std::vector<ScriptCommand>> ReadScriptFile(const std::string& path,
                                                         std::string& error) {
  // A pipe would block the open until a writer came; a device or a folder is no script.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot read the script: " + std::string(std::strerror(errno));
    return std::nullopt;
  }
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    error = "the script is not a regular file";
    return std::nullopt;
  }
  // The line is cut off once it is past the longest a script may have, so a file of one endless
  // line costs no more memory than that.
  std::vector<ScriptCommand> commands;
  std::string line;
  int number = 1;
  bool failed = false;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = "cannot read the script: " + std::string(std::strerror(errno));
      failed = true;
      break;
    }
    if (got == 0) break;
    for (std::string_view rest(buffer, static_cast<std::size_t>(got)); !rest.empty() && !failed;) {
      const std::size_t end = rest.find('\n');
      const std::string_view piece = rest.substr(0, end);
      // Two characters past the longest line are kept: enough to tell a line that is too long
      // from one of the longest that ends in a carriage return.
      constexpr std::size_t kKept = kLongestLine + 2;
      line.append(piece.substr(0, kKept - std::min(line.size(), kKept)));
      if (end == std::string_view::npos) {
        // Past the longest line and its line end, the line is bad whatever follows.
        if (line.size() > kLongestLine + 1)
          failed = !ParseScriptLine(line, number, commands, error);
        break;
      }
      failed = !ParseScriptLine(line, number++, commands, error);
      line.clear();
      rest.remove_prefix(end + 1);
    }
    if (failed) break;
  }
  close(fd);
  if (!failed && !line.empty()) failed = !ParseScriptLine(line, number, commands, error);
  if (failed) return std::nullopt;
  return commands;
}

}  // namespace sw
