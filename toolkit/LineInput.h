#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/ToolkitState.h"

namespace sw {

enum class LineInputKind { FileName, RealNumber, Integer, FileMask, Text, Path };

// The state of one line input field while an entry is typed. All six kinds share it; the kind
// decides which characters are accepted and how the finished entry is returned.
struct LineInputField {
  LineInputKind kind = LineInputKind::Text;
  int column = 1;  // text cell of the first character
  int row = 1;
  int maximum = 0;
  // The dot flag of FileNameField (1 allows one "."), or the minus flag of the number kinds (0
  // allows a leading "-").
  int flag = 0;
  std::string entry;
  int count = 0;        // one above the maximum when the field must start again
  bool hasDot = false;  // the entry holds its one "."
};

// What one key did to the field.
enum class LineInputStep { Continue, Finished, Restart };

// Whether the kind accepts the ordinary character `c` at the entry's present length.
bool AcceptsCharacter(const LineInputField& field, char c);
// Clears the field's cells and its entry, and puts the text cursor on its first cell.
void StartLineInput(Screen& screen, LineInputField& field);
// Applies one ReadKey result: echoes, takes back or ends. Keys the kind does not accept, Esc and
// extended keys change nothing.
LineInputStep TypeIntoField(Screen& screen, LineInputField& field, std::string_view key);
// Polls ReadKey until the entry is ended with Enter and returns its text as typed; an entry that
// overflowed its maximum is thrown away and typed again. The pointer is not shown.
std::string ReadLineEntry(ToolkitState& toolkit, LineInputField& field);

// The whole number an entry of digits with an optional leading "-" reads as; 0 for "" and "-".
int32_t EntryToInteger(std::string_view entry);
// The real number an entry of digits, one "." and an optional leading "-" reads as.
double EntryToReal(std::string_view entry);

// Line input fields: each reads one entry typed at a text cell, echoing in the current text
// colour, and returns only when the entry is ended with Enter.
std::string FileNameField(ToolkitState& toolkit, int col, int row, int maximum, int dotFlag);
double RealNumberField(ToolkitState& toolkit, int col, int row, int maximum, int minusFlag);
int32_t IntegerField(ToolkitState& toolkit, int col, int row, int maximum, int minusFlag);
std::string FileMaskField(ToolkitState& toolkit, int col, int row, int maximum);
std::string TextField(ToolkitState& toolkit, int col, int row, int maximum);
std::string PathField(ToolkitState& toolkit, int col, int row, int maximum);

}  // namespace sw
