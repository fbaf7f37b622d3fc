#pragma once

#include <string>

#include "formats/Result.h"

namespace sw {

// Why the converter refuses: the file at fault and what is wrong with it, told to the user as one
// line "FILE: WHAT".
struct Problem {
  std::string file;
  std::string what;
};

template <typename Value>
using Outcome = Result<Value, Problem>;

}  // namespace sw
