/*
 * Turns a text library of 8 x 8 fill patterns into attribute arrays, reading line by line as a
 * small state machine. A line belongs to an open shape block, to an open map block, or stands
 * alone as a page, shape or pattern line. Shapes are stored by name in the parser, so a pattern
 * can use only those drawn above it. Patterns are written straight into their final slots, and the
 * first error abandons the whole library with the file and line in `error`.
 */
#include "data/PatternSource.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "data/HexMaps.h"

namespace sw::data {

namespace {

// The order is the meaning: a symbol's position here is the index of its colour, so '.' takes the
// first number on a pattern line and '*' the fourth.
constexpr std::string_view kShapeSymbols = ".#+*";

// Ordered dithering: a pixel takes the second colour when its threshold is below the level, so
// each level from 0 to 16 lights one more of the 16 positions, evenly spread.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// A fixed hash of the position, so that noise textures are the same on every build.
uint32_t Scatter(int x, int y, int seed) {
  // Unsigned arithmetic wraps by definition, and a negative seed converts the same way everywhere,
  // so the result does not depend on the host.
  uint32_t h = uint32_t(x) * 0x9E3779B1u ^ uint32_t(y) * 0x85EBCA77u ^ uint32_t(seed) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// `error` refers to the caller's string, and `lineNumber` must be advanced by the reading loop
// before anything here can fail, since Fail quotes it.
struct Parser {
  std::string path;
  std::string& error;
  int lineNumber = 0;
  std::map<std::string, std::string> shapes;  // 64 symbols each

  // Returns false in every case, so a check can report and give up in one expression.
  bool Fail(const std::string& why) {
    error = path + ":" + std::to_string(lineNumber) + ": " + why;
    return false;
  }

  bool ReadNumbers(std::istringstream& words, std::vector<int>& numbers) {
    int number;
    while (words >> number)
      numbers.push_back(number);
    // The loop also stops at a word that is not a number; not having reached the end tells that
    // apart from a finished line.
    if (!words.eof()) return Fail("a pattern takes numbers after its generator");
    return true;
  }

  // The first `count` numbers are colours; the rest (a level, a seed) are checked by the caller.
  bool Colors(const std::vector<int>& args, std::size_t count) {
    for (std::size_t i = 0; i < count && i < args.size(); ++i) {
      if (args[i] < 0 || args[i] > 15) return Fail("a colour is 0-15");
    }
    return true;
  }

  bool Generate(const std::string& kind, std::istringstream& words, PatternPixels& out) {
    std::vector<int> args;
    if (!ReadNumbers(words, args)) return false;
    // Has to pass before `args` is indexed below; `||` calls Fail only when the count differs.
    auto need = [&](std::size_t count) {
      return args.size() == count || Fail(kind + " takes " + std::to_string(count) + " numbers");
    };
    if (kind == "solid") {
      if (!need(1) || !Colors(args, 1)) return false;
      out.fill(uint8_t(args[0]));
    } else if (kind == "dither") {
      if (!need(3) || !Colors(args, 2)) return false;
      if (args[2] < 0 || args[2] > 16) return Fail("a dither level is 0-16");
      for (int i = 0; i < 64; ++i) {
        // The 4 x 4 thresholds repeat twice each way. At x 1, y 0 the threshold is 8, so level 8
        // still gives the first colour and level 9 the second.
        out[i] = uint8_t(kBayer[(i / 8) % 4][(i % 8) % 4] < args[2] ? args[1] : args[0]);
      }
    } else if (kind == "noise") {
      if (!need(4) || !Colors(args, 2)) return false;
      if (args[2] < 0 || args[2] > 16) return Fail("a noise level is 0-16");
      for (int i = 0; i < 64; ++i) {
        // The remainder is 0-15, so level 0 gives only the first colour and 16 only the second;
        // levels between set a likelihood, not an exact share.
        out[i] = uint8_t(int(Scatter(i % 8, i / 8, args[3]) % 16) < args[2] ? args[1] : args[0]);
      }
    } else if (kind == "rows" || kind == "columns" || kind == "rising" || kind == "falling") {
      // A run of colours repeated across the tile; its length must divide 8 so the pattern
      // tiles without a seam.
      const int n = int(args.size());
      // Refusing an empty list here also keeps `step % n` from dividing by zero.
      if (n != 1 && n != 2 && n != 4 && n != 8) return Fail(kind + " takes 1, 2, 4 or 8 colours");
      if (!Colors(args, args.size())) return false;
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          // The 8 added for "falling" keeps the step positive without changing its remainder, as n
          // divides 8: at x 0, y 7 the step is 1, and with four colours that picks args[1].
          int step = kind == "rows"      ? y
                     : kind == "columns" ? x
                     : kind == "rising"  ? x + y
                                         : x - y + 8;
          out[y * 8 + x] = uint8_t(args[step % n]);
        }
      }
    } else if (auto shape = shapes.find(kind); shape != shapes.end()) {
      std::size_t used = 0;
      // The highest symbol decides, not how many differ: a shape of only '.' and '*' still takes
      // four colours.
      for (char symbol : shape->second)
        used = std::max(used, kShapeSymbols.find(symbol) + 1);
      if (args.size() != used) {
        return Fail("shape " + kind + " takes " + std::to_string(used) + " colours");
      }
      if (!Colors(args, used)) return false;
      for (int i = 0; i < 64; ++i)
        out[i] = uint8_t(args[kShapeSymbols.find(shape->second[i])]);
    } else {
      return Fail("no generator or shape called " + kind);
    }
    return true;
  }
};

}  // namespace

std::optional<std::vector<PatternPixels>> ReadPatternLibrary(const std::string& path, int pages,
                                                             std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  Parser parser{path, error, 0, {}};
  // Full size from the start, so patterns may come in any order within their page.
  std::vector<PatternPixels> library(static_cast<std::size_t>(pages * kPatternsPerPage));
  std::vector<bool> defined(library.size(), false);
  int page = 0;
  // An open block: the rows of a shape (name) or of a hex map (pattern index).
  std::string shapeName, shapeRows;
  int mapIndex = -1, mapRows = 0;
  std::string line;
  // Checks the page being left; before the first page there is nothing to check and it succeeds.
  auto pageComplete = [&] {
    for (int n = 0; n < kPatternsPerPage && page > 0; ++n) {
      if (!defined[static_cast<std::size_t>((page - 1) * kPatternsPerPage + n)]) {
        return parser.Fail("page " + std::to_string(page) + " lacks pattern " +
                           std::to_string(n + 1));
      }
    }
    return true;
  };
  while (std::getline(in, line)) {
    ++parser.lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Open blocks come before comment stripping because '#' is a shape symbol; a blank line inside
    // a block is therefore an error, not skipped.
    if (!shapeName.empty()) {
      if (line.size() != 8 || line.find_first_not_of(kShapeSymbols) != std::string::npos) {
        parser.Fail("a shape row is 8 of . # + *");
        return std::nullopt;
      }
      shapeRows += line;
      if (shapeRows.size() == 64) {
        parser.shapes[shapeName] = shapeRows;
        shapeName.clear();
      }
      continue;
    }
    if (mapIndex >= 0) {
      if (line.size() != 8) {
        parser.Fail("a map row is 8 hex digits");
        return std::nullopt;
      }
      for (int x = 0; x < 8; ++x) {
        int digit = HexDigit(line[x]);
        if (digit < 0) {
          parser.Fail("a map row is 8 hex digits");
          return std::nullopt;
        }
        library[static_cast<std::size_t>(mapIndex)][mapRows * 8 + x] = uint8_t(digit);
      }
      // The eighth row closes the block, and the next line is read as an ordinary one again.
      if (++mapRows == 8) mapIndex = -1;
      continue;
    }
    if (auto comment = line.find('#'); comment != std::string::npos) line.erase(comment);
    std::istringstream words(line);
    std::string first;
    if (!(words >> first)) continue;
    if (first == "shape") {
      if (!(words >> shapeName) || parser.shapes.count(shapeName)) {
        parser.Fail("a shape needs a new name");
        return std::nullopt;
      }
      shapeRows.clear();
      continue;
    }
    if (first == "page") {
      int next = 0;
      if (!pageComplete()) return std::nullopt;
      if (!(words >> next) || next != page + 1 || next > pages) {
        parser.Fail("pages run from 1 to " + std::to_string(pages) + " in order");
        return std::nullopt;
      }
      page = next;
      continue;
    }
    int number = 0;
    auto [end, failure] = std::from_chars(first.data(), first.data() + first.size(), number);
    // The whole word must be a number: "12x" becomes 0 and is refused by the range check below.
    if (failure != std::errc() || end != first.data() + first.size()) number = 0;
    if (page == 0 || number < 1 || number > kPatternsPerPage) {
      parser.Fail("expected a page, a shape or a pattern number 1-48 on a page");
      return std::nullopt;
    }
    // Pattern 3 on page 2 lands at (2 - 1) * 48 + 3 - 1 = 50.
    const auto index = static_cast<std::size_t>((page - 1) * kPatternsPerPage + number - 1);
    if (defined[index]) {
      parser.Fail("pattern " + std::to_string(number) + " is defined twice");
      return std::nullopt;
    }
    defined[index] = true;
    std::string kind;
    if (!(words >> kind)) {
      parser.Fail("a pattern needs a generator or a shape");
      return std::nullopt;
    }
    // Handled here rather than in Generate, which sees one line only, while a map's pixels follow
    // on the next eight.
    if (kind == "map") {
      mapIndex = int(index);
      mapRows = 0;
      continue;
    }
    if (!parser.Generate(kind, words, library[index])) return std::nullopt;
  }
  if (!shapeName.empty() || mapIndex >= 0) {
    parser.Fail("the file ends inside a block");
    return std::nullopt;
  }
  // No page line follows the last page, so its completeness is checked here.
  if (!pageComplete()) return std::nullopt;
  if (page != pages) {
    parser.Fail("the library has " + std::to_string(page) + " pages, not " + std::to_string(pages));
    return std::nullopt;
  }
  return library;
}

}  // namespace sw::data
