/*
 * Turns a seed and a count into exactly that many script lines of random keys, clicks, drags and
 * waits. One generator feeds every choice, so the same seed and count give the same lines again,
 * and an added or reordered draw changes everything after it. Each round of the main loop appends
 * either a whole save or load key sequence or one single event, with screen points drawn from a
 * weighted table of areas.
 */
#include "fuzz/soak/SoakEvents.h"

#include <array>
#include <utility>

namespace sw::soak {

namespace {

// Both corners are inclusive. The weight is relative to the sum over the table, so an entry can be
// added without rebalancing the others.
struct Area {
  int x1, y1, x2, y2;
  int weight;
};

// Screen areas clicks aim at, with how often: the command bar, the edit grid, the actual-size
// view, the palette and its buttons, the button bar, the prompt area (where menus and dialogs
// open), the storage area, and anywhere at all.
constexpr std::array<Area, 9> kAreas{{
    {0, 0, 639, 8, 12},
    {1, 9, 288, 200, 30},
    {301, 157, 352, 192, 6},
    {364, 134, 636, 193, 8},
    {293, 104, 639, 111, 8},
    {304, 16, 639, 103, 8},
    {1, 202, 635, 348, 10},
    {150, 100, 500, 250, 10},
    {0, 0, 639, 349, 8},
}};

const std::array<const char*, 12> kMenuLetters{"D", "M", "S", "C", "E", "I",
                                               "F", "B", "G", "P", "d", "f"};
const std::array<const char*, 13> kNamedKeys{
    "Up",       "Down", "Left", "Right", "CtrlLeft",  "CtrlRight", "CtrlPgUp",
    "CtrlPgDn", "PgUp", "PgDn", "Space", "Backspace", "Tab"};
const std::array<const char*, 6> kColorKeys{"<", ">", ",", ".", "F1", "F10"};

}  // namespace

std::vector<std::string> MakeSoakEvents(uint64_t seed, long count) {
  std::mt19937_64 random(seed);
  // Gives 0 to n - 1, and n must be above zero. The plain remainder keeps the result the same with
  // every standard library, which std::uniform_int_distribution does not promise.
  const auto below = [&](int n) { return static_cast<int>(random() % static_cast<uint64_t>(n)); };
  const auto pick = [&](const auto& list) { return std::string(list[below(int(list.size()))]); };
  int areaWeights = 0;
  for (const Area& area : kAreas)
    areaWeights += area.weight;
  const auto point = [&] {
    int roll = below(areaWeights);
    for (const Area& area : kAreas) {
      if (roll < area.weight) {
        return std::pair{area.x1 + below(area.x2 - area.x1 + 1),
                         area.y1 + below(area.y2 - area.y1 + 1)};
      }
      // The weights sum to 100, so a roll of 45 becomes 33, then 3, and lands in the third area,
      // whose weight is 6.
      roll -= area.weight;
    }
    return std::pair{0, 0};
  };

  std::vector<std::string> events;
  events.reserve(static_cast<std::size_t>(count));
  // Drops whatever exceeds the count, so a key sequence begun near the end may be cut short.
  const auto add = [&](std::string line) {
    if (static_cast<long>(events.size()) < count) events.push_back(std::move(line));
  };
  while (static_cast<long>(events.size()) < count) {
    // Now and then the whole key sequence of a save or a load, under a few names, so that files
    // are written, overwritten and read back as a user does.
    const int run = below(1000);
    if (run < 15) {
      for (const char* key : {"D", "1", "Y"})
        add(std::string("key ") + key);
      // The name is typed one key line per character.
      for (const char c : std::string(std::array{"A.SW", "HERO.SW", "B.FR", "sub\\x"}[below(4)]))
        add(std::string("key ") + c);
      for (const char* key : {"Enter", "Y", "Y"})
        add(std::string("key ") + key);
      continue;
    }
    if (run < 30) {
      for (const char* key : {"D", "5", "Y", "Y", "Y"})
        add(std::string("key ") + key);
      for (int down = below(4); down > 0; --down)
        add("key Down");
      add("key Enter");
      add("key Y");
      continue;
    }
    // The bounds are cumulative out of 1000: clicks, from 645 to 899, take 25.5 percent of these
    // rolls.
    const int roll = below(1000);
    std::string line;
    if (roll < 110) {
      line = "key " + pick(kMenuLetters);
    } else if (roll < 250) {
      line = "key " + std::to_string(below(10));
    } else if (roll < 360) {
      line = "key " + pick(kNamedKeys);
    } else if (roll < 420) {
      line = "key Enter";
    } else if (roll < 480) {
      line = "key Esc";
    } else if (roll < 560) {
      line = std::string("key ") + "YNAyna"[below(6)];
    } else if (roll < 600) {
      line = "key " + pick(kColorKeys);
    } else if (roll < 640) {
      line = std::string("key ") + static_cast<char>('A' + below(26));
    } else if (roll < 645) {
      line = "key Q";
    } else if (roll < 900) {
      const auto [x, y] = point();
      line =
          "click " + std::to_string(x) + " " + std::to_string(y) + (below(5) == 0 ? " right" : "");
    } else if (roll < 985) {
      const auto [x1, y1] = point();
      // Two drags in three end inside the edit grid, wherever they began.
      const auto [x2, y2] = below(3) == 0 ? point() : std::pair{1 + below(288), 9 + below(192)};
      line = "drag " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) +
             " " + std::to_string(y2);
    } else {
      // From 0.1 to 0.9, never zero.
      line = "wait 0." + std::to_string(1 + below(9));
    }
    add(std::move(line));
  }
  return events;
}

}  // namespace sw::soak
