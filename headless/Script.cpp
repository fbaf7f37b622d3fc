#include "headless/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

#include "screen/Font.h"
#include "screen/Screen.h"

namespace sw {

bool IsSetUp(ScriptOp op) {
  return op == ScriptOp::WriteFile || op == ScriptOp::CopyData || op == ScriptOp::MakeDir ||
         op == ScriptOp::Remove || op == ScriptOp::FreeBytes;
}

bool IsInput(ScriptOp op) {
  return op == ScriptOp::Key || op == ScriptOp::Click || op == ScriptOp::Drag;
}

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
      {"Up", Extended(72)},
      {"Down", Extended(80)},
      {"Left", Extended(75)},
      {"Right", Extended(77)},
      {"PgUp", Extended(73)},
      {"PgDn", Extended(81)},
      {"CtrlPgUp", Extended(132)},
      {"CtrlPgDn", Extended(118)},
      {"CtrlLeft", Extended(115)},
      {"CtrlRight", Extended(116)},
      {"CtrlZ", "\x1a"},
      {"CtrlY", "\x19"},
  };
  for (int f = 1; f <= 10; ++f)
    table["F" + std::to_string(f)] = Extended(58 + f);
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

// A path inside drive C: relative, with no component that climbs out of it.
std::string DrivePath(std::string_view word) {
  std::string path(word);
  for (char& c : path)
    if (c == '\\') c = '/';
  if (path.empty() || path.front() == '/' || path.find(':') != std::string::npos)
    throw Failure{"the path must be relative to drive C"};
  std::size_t at = 0;
  while (at <= path.size()) {
    const std::size_t end = std::min(path.find('/', at), path.size());
    if (path.compare(at, end - at, "..") == 0) throw Failure{"the path must stay on drive C"};
    at = end + 1;
  }
  return path;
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

void ParseLine(std::string_view line, ScriptCommand command, std::vector<ScriptCommand>& out) {
  const std::vector<std::string_view> words = Words(line);
  const std::string_view verb = words[0];
  auto add = [&](ScriptOp op) -> ScriptCommand& {
    command.op = op;
    out.push_back(command);
    return out.back();
  };
  auto number = [&](std::size_t at, long long low, long long high, std::string_view what) {
    return Integer(words[at], low, high, what);
  };
  constexpr long long kMaxX = kScreenWidth - 1;
  constexpr long long kMaxY = kScreenHeight - 1;

  if (verb == "key") {
    Count(words, 1, 1);
    const auto named = KeyNames().find(words[1]);
    std::optional<std::string> key;
    if (named != KeyNames().end()) {
      key = named->second;
    } else if (auto codes = ToCodePage(words[1]); codes && codes->size() == 1) {
      key = std::move(codes);
    }
    if (!key) throw Failure{"unknown key \"" + std::string(words[1]) + "\""};
    add(ScriptOp::Key).key = *key;
  } else if (verb == "type") {
    const std::size_t start = line.find_first_not_of(" \t");
    if (line.size() <= start + 5) throw Failure{"nothing to type"};
    if (line.size() - start - 5 > kLongestTyping)
      throw Failure{"more than " + std::to_string(kLongestTyping) + " characters to type"};
    const auto codes = ToCodePage(line.substr(start + 5));
    if (!codes) throw Failure{"a character has no code page 437 code"};
    // Each key keeps an excerpt of the line for its messages, not the whole line, so a long line
    // costs memory in proportion to its length.
    command.source = Excerpt(line);
    for (char c : *codes)
      add(ScriptOp::Key).key = std::string(1, c);
  } else if (verb == "click" || verb == "clicks") {
    const std::size_t n = verb == "clicks" ? 1 : 0;
    Count(words, 2 + n, 3 + n);
    const long long count = n ? number(1, 1, 1000, "the count") : 1;
    add(ScriptOp::Click).args = {count, number(1 + n, 0, kMaxX, "X"), number(2 + n, 0, kMaxY, "Y"),
                                 Button(words, 3 + n)};
  } else if (verb == "drag") {
    Count(words, 4, 5);
    add(ScriptOp::Drag).args = {number(1, 0, kMaxX, "X1"), number(2, 0, kMaxY, "Y1"),
                                number(3, 0, kMaxX, "X2"), number(4, 0, kMaxY, "Y2"),
                                Button(words, 5)};
  } else if (verb == "wait") {
    Count(words, 1, 1);
    const double seconds = Decimal(words[1]).value_or(-1);
    if (!(seconds >= 0) || seconds > 86400) throw Failure{"the wait is 0 to 86400 seconds"};
    add(ScriptOp::Wait).args = {std::llround(seconds * 1e6)};
  } else if (verb == "snap" || verb == "dump") {
    Count(words, 1, 1);
    add(verb == "snap" ? ScriptOp::Snap : ScriptOp::Dump).path = DrivePath(words[1]);
  } else if (verb == "expect-same-dump" || verb == "expect-different-dump") {
    Count(words, 2, 2);
    ScriptCommand& added =
        add(verb == "expect-same-dump" ? ScriptOp::ExpectSameDump : ScriptOp::ExpectDifferentDump);
    added.path = DrivePath(words[1]);
    added.text = DrivePath(words[2]);
  } else if (verb == "expect-text") {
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
    ScriptCommand& added = add(ScriptOp::ExpectText);
    added.args = {row, col};
    added.text = std::string(text);
  } else if (verb == "expect-pixel") {
    Count(words, 3, 3);
    add(ScriptOp::ExpectPixel).args = {number(1, 0, kMaxX, "X"), number(2, 0, kMaxY, "Y"),
                                       number(3, 0, 15, "the attribute")};
  } else if (verb == "expect-palette") {
    Count(words, 2, 2);
    add(ScriptOp::ExpectPalette).args = {number(1, 0, 15, "the attribute"),
                                         number(2, 0, 63, "the colour")};
  } else if (verb == "expect-file") {
    Count(words, 2, 2);
    ScriptCommand& added = add(ScriptOp::ExpectFile);
    added.path = DrivePath(words[1]);
    added.args = {number(2, 0, 1LL << 40, "the size")};
  } else if (verb == "expect-no-file") {
    Count(words, 1, 1);
    add(ScriptOp::ExpectNoFile).path = DrivePath(words[1]);
  } else if (verb == "expect-bytes") {
    if (words.size() < 4) throw Failure{"takes PATH OFFSET HEX..."};
    ScriptCommand& added = add(ScriptOp::ExpectBytes);
    added.path = DrivePath(words[1]);
    added.args = {number(2, 0, 1LL << 40, "the offset")};
    added.bytes = HexBytes(words, 3);
  } else if (verb == "expect-beeps") {
    Count(words, 1, 1);
    add(ScriptOp::ExpectBeeps).args = {number(1, 0, 1LL << 30, "the count")};
  } else if (verb == "expect-magnified") {
    Count(words, 7, 7);
    const long long sx = number(1, 0, kMaxX, "SX"), sy = number(2, 0, kMaxY, "SY");
    const long long w = number(3, 1, kScreenWidth, "W"), h = number(4, 1, kScreenHeight, "H");
    const long long dx = number(5, 0, kMaxX, "DX"), dy = number(6, 0, kMaxY, "DY");
    const long long scale = number(7, 1, kScreenWidth, "SCALE");
    if (sx + w > kScreenWidth || sy + h > kScreenHeight || dx + scale * w > kScreenWidth ||
        dy + scale * h > kScreenHeight)
      throw Failure{"the regions leave the screen"};
    add(ScriptOp::ExpectMagnified).args = {sx, sy, w, h, dx, dy, scale};
  } else if (verb == "print-text") {
    Count(words, 3, 3);
    const long long row = number(1, 1, 43, "ROW");
    const long long col = number(2, 1, 80, "COL");
    add(ScriptOp::PrintText).args = {row, col, number(3, 1, 81 - col, "LEN")};
  } else if (verb == "write-file") {
    if (words.size() < 2) throw Failure{"takes PATH HEX..."};
    ScriptCommand& added = add(ScriptOp::WriteFile);
    added.path = DrivePath(words[1]);
    added.bytes = HexBytes(words, 2);
  } else if (verb == "copy-data") {
    Count(words, 1, 2);
    const std::string name(words[1]);
    if (name.find_first_of("/\\:") != std::string::npos || name == "." || name == "..")
      throw Failure{"NAME is a plain file name"};
    ScriptCommand& added = add(ScriptOp::CopyData);
    added.text = name;
    added.path = DrivePath(words.size() > 2 ? words[2] : words[1]);
  } else if (verb == "make-dir" || verb == "remove") {
    Count(words, 1, 1);
    add(verb == "make-dir" ? ScriptOp::MakeDir : ScriptOp::Remove).path = DrivePath(words[1]);
  } else if (verb == "free-bytes") {
    Count(words, 2, 2);
    std::string_view drive = words[1];
    if (drive.size() == 2 && drive[1] == ':') drive.remove_suffix(1);
    if (drive.size() != 1 || !std::isalpha(static_cast<unsigned char>(drive[0])))
      throw Failure{"DRIVE is a letter"};
    ScriptCommand& added = add(ScriptOp::FreeBytes);
    added.text = std::string(1, static_cast<char>(std::toupper(drive[0])));
    added.args = {number(2, -1, 1LL << 40, "the byte count")};
  } else if (verb == "set") {
    Count(words, 2, 2);
    ScriptCommand& added = add(ScriptOp::Set);
    added.text = std::string(words[1]);
    added.args = {number(2, -2147483648LL, 2147483647LL, "the value")};
  } else {
    throw Failure{"unknown command \"" + std::string(verb) + "\""};
  }
}

}  // namespace

std::optional<std::vector<ScriptCommand>> ParseScript(std::string_view text, std::string& error) {
  std::vector<ScriptCommand> commands;
  int number = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    if (line.size() > kLongestLine) {
      error = "line " + std::to_string(number) + ": longer than " + std::to_string(kLongestLine) +
              " characters: " + Excerpt(line);
      return std::nullopt;
    }
    ScriptCommand command;
    command.line = number;
    command.source = std::string(line);
    try {
      ParseLine(line, std::move(command), commands);
    } catch (const Failure& failure) {
      error = "line " + std::to_string(number) + ": " + failure.what + ": " + Excerpt(line);
      return std::nullopt;
    }
  }
  return commands;
}

}  // namespace sw
