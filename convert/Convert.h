#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "formats/AtomicFile.h"

namespace sw {

// Runs spritewerk-convert with its arguments (the program's name not among them) and gives the
// exit status: 0 when all was done, 1 when a file was refused, 2 for bad usage. What info and
// --help tell goes to `out`; every refusal is one line on `err`. `seams` lets a test stop the run
// while it writes its outputs.
int RunConvert(const std::vector<std::string>& args, const std::string& version, std::ostream& out,
               std::ostream& err, const HostWriteSeams& seams = {});

}  // namespace sw
