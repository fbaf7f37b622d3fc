#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "convert/Problem.h"
#include "formats/AtomicFile.h"

namespace sw {

// Writes the outputs of one conversion whole, or none of them. Refused, with nothing written, when
// an output is one of the inputs (never replaced, not even with `force`), when two outputs have
// one name, when an output exists and `force` is not given, or when one cannot be written.
std::optional<Problem> WriteOutputs(const std::vector<HostFile>& outputs,
                                    const std::vector<std::filesystem::path>& inputs, bool force,
                                    const HostWriteSeams& seams = {});

}  // namespace sw
