// Placeholder bodies; each is replaced by the real command.
#include "toolkit/LineInput.h"

namespace sw {

std::string FileNameField([[maybe_unused]] Editor& editor, [[maybe_unused]] int col, [[maybe_unused]] int row, [[maybe_unused]] int maximum, [[maybe_unused]] int dotFlag) { return {}; }
double RealNumberField([[maybe_unused]] Editor& editor, [[maybe_unused]] int col, [[maybe_unused]] int row, [[maybe_unused]] int maximum, [[maybe_unused]] int minusFlag) { return 0; }
int32_t IntegerField([[maybe_unused]] Editor& editor, [[maybe_unused]] int col, [[maybe_unused]] int row, [[maybe_unused]] int maximum, [[maybe_unused]] int minusFlag) { return 0; }
std::string FileMaskField([[maybe_unused]] Editor& editor, [[maybe_unused]] int col, [[maybe_unused]] int row, [[maybe_unused]] int maximum) { return {}; }
std::string TextField([[maybe_unused]] Editor& editor, [[maybe_unused]] int col, [[maybe_unused]] int row, [[maybe_unused]] int maximum) { return {}; }
std::string PathField([[maybe_unused]] Editor& editor, [[maybe_unused]] int col, [[maybe_unused]] int row, [[maybe_unused]] int maximum) { return {}; }

}  // namespace sw
