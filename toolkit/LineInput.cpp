/*
 * Reads one line of typed text at a fixed place on the screen, letting through only characters
 * that suit the kind of entry. The field functions at the end set up a LineInputField and run
 * ReadLineEntry, which blanks the place and feeds keys to TypeIntoField until Enter; most then
 * upper-case the entry or turn it into a number. The entry, its count and the dot mark change
 * together with the cursor, so StartLineInput must run before the first key.
 */
#include "toolkit/LineInput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "toolkit/InputLoop.h"

namespace sw {
namespace {

constexpr char kBackspace = 8;
constexpr char kEnter = 13;
// File names and masks are 8.3 names: twelve characters at most.
constexpr int kLongestName = 12;

bool IsAlphanumeric(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string UpperCased(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// What the flag means depends on the kind: for a file name 1 allows a dot, for the two number
// kinds 0 allows a leading minus, and the other kinds do not read it.
LineInputField MakeField(LineInputKind kind, int col, int row, int maximum, int flag) {
  LineInputField field;
  field.kind = kind;
  field.column = col;
  field.row = row;
  field.maximum = maximum;
  field.flag = flag;
  return field;
}

}  // namespace

// Judges a character by what has been typed so far, not by whether the entry is complete, so a
// lone "-" can still be entered and the number conversions have to cope with it.
bool AcceptsCharacter(const LineInputField& field, char c) {
  const bool first = field.entry.empty();
  switch (field.kind) {
    case LineInputKind::FileName:
      if (c == '.') return field.flag == 1 && !field.hasDot;
      return IsAlphanumeric(c) || c == '_';
    case LineInputKind::RealNumber:
      if (c == '.') return !field.hasDot;
      if (c == '-') return first && field.flag == 0;
      return IsDigit(c);
    case LineInputKind::Integer:
      if (c == '-') return first && field.flag == 0;
      return IsDigit(c);
    case LineInputKind::FileMask:
      if (c == '.') return !field.hasDot;
      return IsAlphanumeric(c) || c == '*' || c == '_' || c == '?';
    case LineInputKind::Text:
      return c >= ' ' && c <= '~';
    case LineInputKind::Path:
      // A colon fits only as the second character, as in "C:".
      if (c == ':') return field.entry.size() == 1;
      return IsAlphanumeric(c) || c == '\\' || c == '_';
  }
  return false;
}

void StartLineInput(Screen& screen, LineInputField& field) {
  // The blanks wipe whatever an earlier attempt left in the field. A negative maximum is raised to
  // 0, since as a size_t it would ask for a huge string.
  screen.PrintAt(field.row, field.column,
                 std::string(static_cast<std::size_t>(std::max(0, field.maximum)), ' '));
  screen.Locate(field.row, field.column);
  field.entry.clear();
  field.count = 0;
  field.hasDot = false;
}

LineInputStep TypeIntoField(Screen& screen, LineInputField& field, std::string_view key) {
  // Extended keys come as two characters and are never part of an entry.
  if (key.size() != 1) return LineInputStep::Continue;
  const char c = key[0];
  if (c == kEnter) return LineInputStep::Finished;
  if (c == kBackspace) {
    if (field.entry.empty()) return LineInputStep::Continue;
    // Taking back the dot lets another one be typed in the kinds that allow just one.
    if (field.entry.back() == '.') field.hasDot = false;
    // The count drops first, so column plus count is the cell of the removed character: with
    // column 10 and "AB" it goes from 2 to 1 and cell 11 is blanked. The cursor then returns there
    // for the next character.
    --field.count;
    field.entry.pop_back();
    screen.PrintAt(field.row, field.column + field.count, " ");
    screen.Locate(field.row, field.column + field.count);
    return LineInputStep::Continue;
  }
  if (!AcceptsCharacter(field, c)) return LineInputStep::Continue;
  // With a maximum of 3 the fourth accepted character gives Restart. It is neither stored nor
  // shown, but the count is now one ahead of the entry, so the caller must call StartLineInput
  // before the next key. Refused characters never get here and leave a full field as it is.
  ++field.count;
  if (field.count > field.maximum) return LineInputStep::Restart;
  field.entry += c;
  if (c == '.') field.hasDot = true;
  screen.Print(std::string_view(&c, 1));
  return LineInputStep::Continue;
}

std::string ReadLineEntry(ToolkitState& toolkit, LineInputField& field) {
  StartLineInput(toolkit.screen, field);
  // An empty optional keeps the loop going, while one that holds a string ends it even if that
  // string is empty, so Enter pressed at once returns "".
  return RunInputLoop(toolkit, LoopButtons::None, NoPause,
                      [&](const ModalInput& input) -> std::optional<std::string> {
                        switch (TypeIntoField(toolkit.screen, field, input.key)) {
                          case LineInputStep::Continue:
                            break;
                          case LineInputStep::Restart:
                            StartLineInput(toolkit.screen, field);
                            break;
                          case LineInputStep::Finished:
                            return field.entry;
                        }
                        return std::nullopt;
                      });
}

int32_t EntryToInteger(std::string_view entry) {
  const bool negative = !entry.empty() && entry.front() == '-';
  // The callers' fields hold three digits at most, but a field may be given any maximum: the
  // value is clamped to the 32-bit range instead of overflowing. Accumulating stops growing once
  // it passes 2^31, so the sum itself never overflows either.
  constexpr int64_t kBeyond = int64_t{1} << 31;
  // Characters other than digits are passed over, so the minus needs no skipping, and "" and "-"
  // both give 0.
  int64_t value = 0;
  for (char c : entry) {
    if (IsDigit(c)) value = std::min(value * 10 + (c - '0'), kBeyond);
  }
  // The two ends differ by one: an entry of -9999999999 stops at 2147483648 and gives -2147483648,
  // while 9999999999 gives 2147483647.
  if (negative) return static_cast<int32_t>(-value);
  return static_cast<int32_t>(std::min(value, kBeyond - 1));
}

double EntryToReal(std::string_view entry) {
  const std::string text(entry);
  // strtod reads "", "-", "." and "-." as no number at all, which gives 0 as wanted.
  double value = std::strtod(text.c_str(), nullptr);
  // A very long entry would read as infinity; the largest finite value stands in for it.
  if (std::isinf(value)) {
    value = std::copysign(std::numeric_limits<double>::max(), value);
  }
  // "-0" reads as a negative zero, which would print with a minus sign.
  return value == 0 ? 0.0 : value;
}

std::string FileNameField(ToolkitState& toolkit, int col, int row, int maximum, int dotFlag) {
  // A larger maximum is cut to the longest name, so a field given 20 starts again at the
  // thirteenth character. Upper-casing comes after Enter, and the screen shows the letters as
  // typed.
  LineInputField field =
      MakeField(LineInputKind::FileName, col, row, std::min(maximum, kLongestName), dotFlag);
  return UpperCased(ReadLineEntry(toolkit, field));
}

double RealNumberField(ToolkitState& toolkit, int col, int row, int maximum, int minusFlag) {
  LineInputField field = MakeField(LineInputKind::RealNumber, col, row, maximum, minusFlag);
  return EntryToReal(ReadLineEntry(toolkit, field));
}

int32_t IntegerField(ToolkitState& toolkit, int col, int row, int maximum, int minusFlag) {
  LineInputField field = MakeField(LineInputKind::Integer, col, row, maximum, minusFlag);
  return EntryToInteger(ReadLineEntry(toolkit, field));
}

std::string FileMaskField(ToolkitState& toolkit, int col, int row, int maximum) {
  LineInputField field =
      MakeField(LineInputKind::FileMask, col, row, std::min(maximum, kLongestName), 0);
  return UpperCased(ReadLineEntry(toolkit, field));
}

std::string TextField(ToolkitState& toolkit, int col, int row, int maximum) {
  LineInputField field = MakeField(LineInputKind::Text, col, row, maximum, 0);
  return ReadLineEntry(toolkit, field);
}

std::string PathField(ToolkitState& toolkit, int col, int row, int maximum) {
  LineInputField field = MakeField(LineInputKind::Path, col, row, maximum, 0);
  std::string path = ReadLineEntry(toolkit, field);
  // An empty path stays empty, and must be ruled out before back() is called. The backslash is
  // added after reading, so "c:" becomes "C:\" and the result can be one character longer than the
  // maximum.
  if (!path.empty() && path.back() != '\\') path += '\\';
  return UpperCased(path);
}

}  // namespace sw
