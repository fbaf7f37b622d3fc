#pragma once

// The fill-pattern library as people write it: a page at a time, one line per 8 x 8 pattern
// naming a generator and its colours, with two-colour to four-colour shapes drawn once and used
// in many colourings. The grammar is described at the top of data/patterns/library.txt.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sw::data {

constexpr int kPatternsPerPage = 48;

// An 8 x 8 pattern as attributes, row by row.
using PatternPixels = std::array<uint8_t, 64>;

// All patterns of `pages` pages, page 1 numbers 1-48 first. On a malformed source, `error` says
// where and why.
std::optional<std::vector<PatternPixels>> ReadPatternLibrary(const std::string& path, int pages,
                                                             std::string& error);

}  // namespace sw::data
