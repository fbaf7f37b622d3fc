#pragma once

#include <string>
#include <vector>

namespace sw {

// GW-BASIC keeps a program, its variables, its arrays and its strings in one data segment, of
// which 60300 bytes are free when it starts (what FRE(0) shows before a program is loaded).
inline constexpr long long kGwBasicFreeBytes = 60300;

// The bytes a numbered program takes as GW-BASIC keeps it: every line as a link, its number in
// binary and a closing zero; keywords and operators as one- or two-byte tokens, numbers in
// binary, line numbers after GOTO and THEN as three bytes; strings, names and the text of DATA
// and REM as typed. A word the count does not know as a keyword counts as typed, which is never
// less than its token.
long long GwBasicProgramBytes(const std::string& program);

// What the variables of a program take: each simple variable by its type ('%' integer, '!'
// single, '$' string), each integer array of one dimension by its number of elements (one more
// than the number DIM names), with the record GW-BASIC keeps for each.
struct GwBasicVariables {
  std::vector<char> scalars;
  std::vector<long long> integerArrays;
};
long long GwBasicVariableBytes(const GwBasicVariables& variables);

}  // namespace sw
