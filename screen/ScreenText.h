#pragma once

#include <string>

namespace sw {

// Formats a number the way the screen prints numbers: a blank or "-", the digits, one trailing
// blank; whole values without a point, others to 7 significant digits.
std::string FormatNumber(double value);

}  // namespace sw
