#pragma once

#include <cstdint>
#include <string>

#include "shell/Editor.h"

namespace sw {

// Line input fields: each reads one entry typed at a text cell, echoing in the current text
// colour, and returns only when the entry is ended with Enter.
std::string FileNameField(Editor& editor, int col, int row, int maximum, int dotFlag);
double RealNumberField(Editor& editor, int col, int row, int maximum, int minusFlag);
int32_t IntegerField(Editor& editor, int col, int row, int maximum, int minusFlag);
std::string FileMaskField(Editor& editor, int col, int row, int maximum);
std::string TextField(Editor& editor, int col, int row, int maximum);
std::string PathField(Editor& editor, int col, int row, int maximum);

}  // namespace sw
