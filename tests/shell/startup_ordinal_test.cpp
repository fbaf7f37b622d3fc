/*
 * Checks that the ordinal table is indexed by the number itself, with entry 0 empty, and that 11
 * to 13 and 111 to 113 take "th" where 21 to 23 do not.
 */
#include <gtest/gtest.h>

#include "shell/Startup.h"

namespace sw {
namespace {

TEST(OrdinalNames, FollowEnglishSuffixRules) {
  const auto names = MakeOrdinalNames();
  const std::pair<int, const char*> cases[] = {
      {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {11, "11th"},
      {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},   {23, "23rd"},
      {101, "101st"}, {111, "111th"}, {112, "112th"}, {113, "113th"}, {256, "256th"}};
  for (const auto& [n, expected] : cases)
    EXPECT_EQ(names[static_cast<std::size_t>(n)], expected);
  EXPECT_EQ(names[0], "");
}

}  // namespace
}  // namespace sw
