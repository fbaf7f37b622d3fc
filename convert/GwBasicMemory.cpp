#include "convert/GwBasicMemory.h"

#include <cstring>

namespace sw {

namespace {

// Each line: a two-byte link to the next, a two-byte number and a zero at its end.
constexpr long long kLineBytes = 5;
// A variable's record: its type, the first two letters of its name and the length of the rest.
constexpr long long kNameBytes = 4;
// An array's record adds the length of its data, the number of dimensions and each one's size.
constexpr long long kArrayRecordBytes = kNameBytes + 3 + 2;
// The string INKEY$ gives, and the temporaries of a PRINT, with room to spare.
constexpr long long kStringSpaceBytes = 32;

struct Keyword {
  const char* word;
  int bytes;
};

// The keywords the converter's programs use, with the size of their tokens.
constexpr Keyword kKeywords[] = {
    {"AND", 1},   {"BLOAD", 1},   {"DATA", 1},  {"DEF", 1},  {"DEFINT", 1}, {"DIM", 1},
    {"END", 1},   {"FOR", 1},     {"GOTO", 1},  {"IF", 1},   {"INKEY$", 1}, {"NEXT", 1},
    {"OR", 1},    {"PALETTE", 2}, {"PRINT", 1}, {"PSET", 1}, {"PUT", 2},    {"READ", 1},
    {"REM", 1},   {"SCREEN", 1},  {"STEP", 1},  {"THEN", 1}, {"TIMER", 2},  {"TO", 1},
    {"USING", 1}, {"VARPTR", 1},  {"WIDTH", 1},
};

bool IsLetter(char c) {
  return c >= 'A' && c <= 'Z';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A number as GW-BASIC stores it: 0 to 9 in one byte, up to 255 in two, up to 32767 in three,
// larger ones as a single-precision value in five.
long long NumberBytes(const std::string& digits) {
  if (digits.size() > 5) return 5;
  const long value = std::stol(digits);
  if (value <= 9) return 1;
  if (value <= 255) return 2;
  if (value <= 32767) return 3;
  return 5;
}

int KeywordBytes(const std::string& word) {
  for (const Keyword& keyword : kKeywords) {
    if (word == keyword.word) return keyword.bytes;
  }
  return 0;
}

// The text of one line after its number and the blank that follows it.
long long TextBytes(const std::string& text) {
  long long bytes = 0;
  bool lineNumberNext = false;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c == '"') {
      const std::size_t close = text.find('"', at + 1);
      const std::size_t end = close == std::string::npos ? text.size() : close + 1;
      bytes += static_cast<long long>(end - at);
      at = end;
    } else if (IsLetter(c)) {
      std::size_t end = at;
      while (end < text.size() && (IsLetter(text[end]) || IsDigit(text[end])))
        ++end;
      if (end < text.size() && std::strchr("$%!#", text[end]) != nullptr) ++end;
      const std::string word = text.substr(at, end - at);
      const int token = KeywordBytes(word);
      at = end;
      if (word == "REM" || word == "DATA") {
        // What follows is kept as typed (no DATA line of the converter holds a colon).
        return bytes + token + static_cast<long long>(text.size() - at);
      }
      bytes += token != 0 ? token : static_cast<long long>(word.size());
      lineNumberNext = word == "GOTO" || word == "THEN";
      continue;
    } else if (IsDigit(c)) {
      std::size_t end = at;
      while (end < text.size() && IsDigit(text[end]))
        ++end;
      bytes += lineNumberNext ? 3 : NumberBytes(text.substr(at, end - at));
      at = end;
    } else {
      // Operators take a token of one byte each, as blanks and punctuation take theirs.
      ++bytes;
      ++at;
    }
    if (c != ' ') lineNumberNext = false;
  }
  return bytes;
}

}  // namespace

long long GwBasicProgramBytes(const std::string& program) {
  long long bytes = 0;
  std::size_t start = 0;
  while (start < program.size()) {
    std::size_t end = program.find('\n', start);
    if (end == std::string::npos) end = program.size();
    std::string line = program.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t blank = line.find(' ');
    const std::string text = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    bytes += kLineBytes + TextBytes(text);
  }
  return bytes;
}

long long GwBasicVariableBytes(const GwBasicVariables& variables) {
  long long bytes = kStringSpaceBytes;
  for (char type : variables.scalars)
    bytes += kNameBytes + (type == '!' ? 4 : type == '$' ? 3 : 2);
  for (long long elements : variables.integerArrays)
    bytes += kArrayRecordBytes + 2 * elements;
  return bytes;
}

}  // namespace sw
