/*
 * Feeds wheel turns to WheelKeys and checks the keys that come out: "<" for each whole notch away
 * from the user and ">" for each one toward. Parts of a notch carry over between turns, so the
 * order of turns in a case matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/WheelKeys.h"

namespace sw {
namespace {

struct WheelCase {
  const char* what;
  std::vector<double> turns;  // one after the other, positive away from the user
  std::vector<std::string> keys;
};

class WheelKeysTest : public ::testing::TestWithParam<WheelCase> {};

TEST_P(WheelKeysTest, GivesOneColourKeyPerWholeNotch) {
  // Each case starts with a new object, since a gathered part would otherwise leak into the next
  // case.
  WheelKeys wheel;
  std::vector<std::string> keys;
  for (double turn : GetParam().turns) {
    for (const std::string& key : wheel.Turn(turn))
      keys.push_back(key);
  }
  EXPECT_EQ(keys, GetParam().keys) << GetParam().what;
}

// In {0.75, -0.5, -0.5} the change of direction discards 0.75, so the two halves reach -1 and give
// ">". Had it been kept, the sum would be -0.25 and no key would come.
INSTANTIATE_TEST_SUITE_P(
    Turns, WheelKeysTest,
    ::testing::Values(WheelCase{"a notch away steps back", {1}, {"<"}},
                      WheelCase{"a notch toward steps on", {-1}, {">"}},
                      WheelCase{"three notches at once are three keys", {3}, {"<", "<", "<"}},
                      WheelCase{"a sideways turn is nothing", {0, 0}, {}},
                      WheelCase{"parts of a notch gather into one", {0.4, 0.4, 0.4}, {"<"}},
                      WheelCase{"a part left over counts toward the next", {1.5, 0.5}, {"<", "<"}},
                      WheelCase{"turning back drops the part gathered", {0.75, -0.5, -0.5}, {">"}},
                      WheelCase{"a notch and a half toward, then back", {-1.5, 1}, {">", "<"}}));

}  // namespace
}  // namespace sw
