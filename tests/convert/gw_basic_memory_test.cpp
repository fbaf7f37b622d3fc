#include <gtest/gtest.h>

#include "convert/GwBasicMemory.h"

namespace sw {
namespace {

// Lines of the converter's programs with the bytes PC-BASIC 2.0.5, which keeps a program as
// GW-BASIC does, took for each (the growth of its program when the line was entered).
TEST(GwBasicMemory, ALineTakesItsTokensNumbersAndTextAsGwBasicKeepsThem) {
  const struct {
    const char* line;
    long long bytes;
  } cases[] = {
      {"10 REM abc", 10},
      {"10 DEFINT A-Z: I = 0", 17},
      {"10 DEF SEG: BLOAD \"HERO.SPR\", VARPTR(A(0))", 33},
      {"10 PUT (X, Y), G, PSET", 20},
      {"10 SCREEN 9: PALETTE USING P(0)", 19},
      {"10 IF TIMER >= S! AND TIMER < S! + 10 / 100 THEN 150", 41},
      {"10 K$ = INKEY$: IF K$ <> \"\" THEN 190", 29},
      {"10 GOTO 110", 10},
      {"10 GOTO 11000", 10},
      {"10 DATA 1,2,3", 12},
      {"10 DATA 1, -2, 3", 15},
      {"10 X = 640: Y = 350: Z = 255: W = 256: V = 32767: U = 32768", 58},
      {"10 SCREEN 0: WIDTH 80: END", 17},
      {"10 FOR I = 0 TO 15: READ P(I): NEXT I", 30},
      {"10 IF D(0) < 1 OR D(3) < 1 THEN PRINT \"x\": END", 37},
      {"10 X = (640 - A(0)) \\ 2", 25},
      {"1000 END", 6},
      {"10 FOR I = 0 TO 1 STEP 2: NEXT", 23},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(GwBasicProgramBytes(std::string(c.line) + "\r\n"), c.bytes);
  }
  EXPECT_EQ(GwBasicProgramBytes("10 REM abc\r\n20 GOTO 10\r\n"), 10 + 10);
}

TEST(GwBasicMemory, AWordItDoesNotKnowCountsAsTyped) {
  // CLS is a one-byte token; counted as typed it takes three.
  EXPECT_EQ(GwBasicProgramBytes("10 CLS\r\n"), 5 + 3);
}

TEST(GwBasicMemory, VariablesTakeTheirRecordsAndArraysTheirElements) {
  // PC-BASIC 2.0.5: "10 DEFINT A-Z: DIM A(30128)" with one more line fits, A(30129) does not.
  EXPECT_EQ(GwBasicVariableBytes({{}, {}}), 32);  // the string space for INKEY$
  EXPECT_EQ(GwBasicVariableBytes({{'%', '!', '$'}, {}}), 32 + 6 + 8 + 7);
  EXPECT_EQ(GwBasicVariableBytes({{}, {30129}}), 32 + 9 + 2 * 30129);
}

}  // namespace
}  // namespace sw
