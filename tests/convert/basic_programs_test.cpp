#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "convert/BasicPrograms.h"

namespace sw {
namespace {

BasicProgramFacts Hero() {
  BasicProgramFacts facts;
  facts.fileName = "HERO.SPR";
  facts.size = {48, 32};
  facts.count = 1;
  facts.arraySize = 386;
  facts.palette = kDefaultPalette;
  facts.imageName = "HERO.png";
  return facts;
}

BasicProgramFacts Walk() {
  BasicProgramFacts facts;
  facts.fileName = "WALK.FRM";
  facts.setName = "WALK.SET";
  facts.size = {16, 16};
  facts.count = 3;
  facts.arraySize = 66;
  facts.imageName = "WALK.png";
  facts.columns = 3;
  return facts;
}

std::string Program(const BasicProgramFacts& facts, BasicDialect dialect) {
  const auto program = MakeBasicProgram(facts, dialect);
  EXPECT_TRUE(program);
  return program ? *program : std::string();
}

std::vector<std::string> Lines(const std::string& program) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = program.find("\r\n"); end != std::string::npos;
       end = program.find("\r\n", start)) {
    lines.push_back(program.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, program.size()) << "the last line does not end with CR LF";
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return text;
}

// The statements of one line (split at colons outside strings), a comment left out.
std::vector<std::string> Statements(const std::string& line) {
  std::vector<std::string> statements;
  std::string current;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ':' && !quoted) {
      statements.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  statements.push_back(current);
  for (std::string& statement : statements) {
    statement.erase(0, statement.find_first_not_of(' '));
    statement.erase(statement.find_last_not_of(' ') + 1);
  }
  return statements;
}

struct Dialect {
  BasicDialect dialect;
  bool numbered;
  bool underscores;                  // the dialect's own words begin with "_"
  std::set<std::string> statements;  // what a statement may begin with, besides an assignment
  std::set<std::string> foreign;     // words the dialect does not have, or its style avoids
};

const Dialect kGwBasic{BasicDialect::GwBasic,
                       true,
                       false,
                       {"REM", "DEFINT", "DIM", "FOR", "NEXT", "READ", "DEF", "BLOAD", "SCREEN",
                        "PALETTE", "PUT", "IF", "GOTO", "WIDTH", "END", "DATA"},
                       {"VARSEG", "DO", "LOOP", "EXIT", "CONST", "SLEEP", "SYSTEM", "'"}};
const Dialect kQBasic{BasicDialect::QBasic,
                      false,
                      false,
                      {"'", "DEFINT", "DIM", "FOR", "NEXT", "READ", "DEF", "BLOAD", "SCREEN",
                       "PALETTE", "PUT", "IF", "DO", "LOOP", "EXIT", "WIDTH", "END", "DATA"},
                      {"GOTO", "REM", "CONST", "SYSTEM"}};
const Dialect kQb64{BasicDialect::Qb64,
                    false,
                    true,
                    {"'", "CONST", "SCREEN", "IF", "DO", "FOR", "NEXT", "LINE", "_PUTIMAGE",
                     "_DELAY", "LOOP", "SLEEP", "SYSTEM", "EXIT", "PRINT", "END"},
                    {"BLOAD", "PUT", "DEF", "VARSEG", "GOTO", "PALETTE"}};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsWordCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_';
}

// The line with every string literal emptied, so that no word inside one counts.
std::string WithoutStrings(const std::string& line) {
  std::string code;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (!quoted || c == '"') code += c;
  }
  return code;
}

// The words of a line of code: names and keywords (with a type suffix), and the comment mark.
std::vector<std::string> Words(const std::string& code) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < code.size();) {
    const char c = code[at];
    if (c == '\'') {
      words.emplace_back("'");
      ++at;
    } else if ((c >= 'A' && c <= 'Z') || c == '_') {
      std::size_t end = at;
      while (end < code.size() && IsWordCharacter(code[end]))
        ++end;
      if (end < code.size() && std::string("%!&$").find(code[end]) != std::string::npos) ++end;
      words.push_back(code.substr(at, end - at));
      at = end;
    } else {
      ++at;
    }
  }
  return words;
}

// A statement that gives a variable a value: a name, perhaps its type suffix, then " = ".
bool IsAssignment(const std::string& statement) {
  std::size_t at = 0;
  if (at >= statement.size() || statement[at] < 'A' || statement[at] > 'Z') return false;
  while (at < statement.size() && IsWordCharacter(statement[at]) && statement[at] != '_')
    ++at;
  if (at < statement.size() && std::string("%!&$").find(statement[at]) != std::string::npos) ++at;
  return statement.compare(at, 3, " = ") == 0;
}

// Checks that every line is one the dialect takes: numbered lines rise and every jump lands on
// one; no line of an unnumbered dialect starts with a number; each statement starts with a word
// of the dialect or assigns a variable; no word of another dialect appears outside strings.
void ExpectValid(const std::string& program, const Dialect& dialect) {
  std::vector<int> numbers;
  std::vector<int> jumps;
  for (std::string line : Lines(program)) {
    SCOPED_TRACE(line);
    if (dialect.numbered) {
      const std::size_t space = line.find(' ');
      ASSERT_NE(space, std::string::npos);
      ASSERT_GT(space, 0u);
      for (std::size_t i = 0; i < space; ++i)
        ASSERT_TRUE(IsDigit(line[i])) << "no line number";
      const int number = std::stoi(line.substr(0, space));
      if (!numbers.empty()) {
        EXPECT_GT(number, numbers.back()) << "line numbers must rise";
      }
      numbers.push_back(number);
      line = line.substr(space + 1);
    } else {
      EXPECT_FALSE(IsDigit(line.front())) << "a line number";
    }
    line.erase(0, line.find_first_not_of(' '));
    if (line.rfind("REM ", 0) == 0 || line.front() == '\'') {
      EXPECT_TRUE(dialect.statements.count(line.front() == '\'' ? "'" : "REM"));
      continue;
    }
    const std::string code = WithoutStrings(line);
    for (const std::string& word : Words(code)) {
      EXPECT_FALSE(dialect.foreign.count(word)) << word;
      if (!dialect.underscores) {
        EXPECT_NE(word.front(), '_') << word;
      }
    }
    for (std::string statement : Statements(code)) {
      const std::size_t then = statement.find(" THEN ");
      if (statement.rfind("IF ", 0) == 0 && then != std::string::npos) {
        const std::string after = statement.substr(then + 6);
        if (IsDigit(after.front())) {
          jumps.push_back(std::stoi(after));
          continue;
        }
        statement = after;
      }
      if (statement.rfind("GOTO ", 0) == 0) jumps.push_back(std::stoi(statement.substr(5)));
      if (IsAssignment(statement)) continue;
      const std::string first = statement.substr(0, statement.find_first_of(" ("));
      EXPECT_TRUE(dialect.statements.count(first)) << "\"" << first << "\" begins no statement";
    }
  }
  for (int jump : jumps)
    EXPECT_TRUE(std::find(numbers.begin(), numbers.end(), jump) != numbers.end()) << jump;
}

// The number each array of the program is dimensioned with: the DIM statements' NAME(N).
std::map<std::string, int> Dimensions(const std::string& program) {
  std::map<std::string, int> dimensions;
  for (const std::string& line : Lines(program)) {
    for (std::size_t dim = line.find("DIM "); dim != std::string::npos;
         dim = line.find("DIM ", dim + 4)) {
      const std::string arrays = line.substr(dim + 4, line.find(':', dim) - dim - 4);
      std::size_t at = 0;
      while (at < arrays.size()) {
        const std::size_t open = arrays.find('(', at);
        const std::size_t close = arrays.find(')', open);
        if (open == std::string::npos || close == std::string::npos) break;
        std::string name = arrays.substr(at, open - at);
        name.erase(0, name.find_first_not_of(", "));
        dimensions[name] = std::stoi(arrays.substr(open + 1, close - open - 1));
        at = close + 1;
      }
    }
  }
  return dimensions;
}

// What the dialect check says about a program, every complaint on a line of its own.
std::string Complaints(const std::string& program, const Dialect& dialect) {
  ::testing::TestPartResultArray results;
  {
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    ExpectValid(program, dialect);
  }
  std::string text;
  for (int i = 0; i < results.size(); ++i)
    text += std::string(results.GetTestPartResult(i).message()) + "\n";
  return text;
}

TEST(BasicPrograms, TheDialectCheckFindsLinesADialectDoesNotTake) {
  const struct {
    std::string program;
    const Dialect* dialect;
    std::string complaint;
  } cases[] = {
      {"10 DEF SEG = VARSEG(A(0))\r\n", &kGwBasic, "VARSEG"},
      {"20 END\r\n10 END\r\n", &kGwBasic, "line numbers must rise"},
      {"10 GOTO 30\r\n20 END\r\n", &kGwBasic, "30"},
      {"10 END\r\n", &kQBasic, "a line number"},
      {"_DELAY 1\r\n", &kQBasic, "_DELAY"},
      {"BLOAD \"A\", 0\r\n", &kQb64, "BLOAD"},
      {"CLS\r\n", &kQb64, "\"CLS\" begins no statement"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    EXPECT_NE(Complaints(c.program, *c.dialect).find(c.complaint), std::string::npos);
  }
  EXPECT_EQ(Complaints("10 X = 1: GOTO 10\r\n", kGwBasic), "");
}

TEST(BasicPrograms, AFrameInGwBasic) {
  const std::string program = Program(Hero(), BasicDialect::GwBasic);
  EXPECT_EQ(Joined(Lines(program)),
            R"(10 REM HERO.SPR: a frame of 48 x 32 from Spritewerk, shown on SCREEN 9 with PUT
20 REM Run it in the folder that holds HERO.SPR; any key ends it.
30 DEFINT A-Z: I = 0: X = 0: Y = 0
40 DIM P(15), A(386)
50 FOR I = 0 TO 15: READ P(I): NEXT I
60 DEF SEG: BLOAD "HERO.SPR", VARPTR(A(0))
70 SCREEN 9: PALETTE USING P(0)
80 X = (640 - A(0)) \ 2: Y = (350 - A(1)) \ 2
90 PUT (X, Y), A, PSET
100 IF INKEY$ = "" THEN 100
110 SCREEN 0: WIDTH 80: END
120 DATA 0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63
)");
  ExpectValid(program, kGwBasic);
  EXPECT_EQ(Dimensions(program)["A"], 386);  // the frame file's 772 data bytes
}

TEST(BasicPrograms, ASetInGwBasic) {
  const std::string program = Program(Walk(), BasicDialect::GwBasic);
  EXPECT_EQ(Joined(Lines(program)),
            R"(10 REM WALK.FRM: 3 frames of 16 x 16 from Spritewerk, described by WALK.SET
20 REM Played on SCREEN 9 with PUT, 10 hundredths of a second a frame.
30 REM Run it in the folder that holds both files; any key ends it.
40 DEFINT A-Z: K = 0: X = 0: Y = 0: S! = 0: K$ = ""
50 DIM D(20), F(198)
60 DEF SEG: BLOAD "WALK.SET", VARPTR(D(0))
70 BLOAD "WALK.FRM", VARPTR(F(0))
80 SCREEN 9: PALETTE USING D(4)
90 X = (640 - D(1)) \ 2: Y = (350 - D(2)) \ 2
100 FOR K = 0 TO D(0) - 1
110 PUT (X, Y), F(K * D(3)), PSET
120 S! = TIMER
130 IF TIMER >= S! AND TIMER < S! + 10 / 100 THEN 130
140 K$ = INKEY$: IF K$ <> "" THEN 170
150 NEXT K
160 GOTO 100
170 SCREEN 0: WIDTH 80: END
)");
  ExpectValid(program, kGwBasic);
  EXPECT_EQ(Dimensions(program)["D"], 20);   // the .SET's 20 words
  EXPECT_EQ(Dimensions(program)["F"], 198);  // 3 frames of 66 elements
}

TEST(BasicPrograms, AFrameInQBasic) {
  const std::string program = Program(Hero(), BasicDialect::QBasic);
  EXPECT_EQ(Joined(Lines(program)),
            R"(' HERO.SPR: a frame of 48 x 32 from Spritewerk, shown on SCREEN 9 with PUT
' Run it in the folder that holds HERO.SPR; any key ends it.
DEFINT A-Z
'$DYNAMIC
DIM P(15), A(386)
FOR I = 0 TO 15: READ P(I): NEXT I
DEF SEG = VARSEG(A(0))
BLOAD "HERO.SPR", VARPTR(A(0))
DEF SEG
SCREEN 9
PALETTE USING P(0)
X = (640 - A(0)) \ 2: Y = (350 - A(1)) \ 2
PUT (X, Y), A, PSET
DO: LOOP WHILE INKEY$ = ""
SCREEN 0: WIDTH 80
END
DATA 0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63
)");
  ExpectValid(program, kQBasic);
  EXPECT_EQ(Dimensions(program)["A"], 386);
}

TEST(BasicPrograms, ASetInQBasic) {
  const std::string program = Program(Walk(), BasicDialect::QBasic);
  EXPECT_EQ(Joined(Lines(program)),
            R"(' WALK.FRM: 3 frames of 16 x 16 from Spritewerk, described by WALK.SET
' Played on SCREEN 9 with PUT, 10 hundredths of a second a frame.
' Run it in the folder that holds both files; any key ends it.
DEFINT A-Z
'$DYNAMIC
DIM D(20), F(198)
DEF SEG = VARSEG(D(0))
BLOAD "WALK.SET", VARPTR(D(0))
DEF SEG = VARSEG(F(0))
BLOAD "WALK.FRM", VARPTR(F(0))
DEF SEG
SCREEN 9
PALETTE USING D(4)
X = (640 - D(1)) \ 2: Y = (350 - D(2)) \ 2
DO
  FOR K = 0 TO D(0) - 1
    PUT (X, Y), F(K * D(3)), PSET
    S! = TIMER
    DO: LOOP WHILE TIMER >= S! AND TIMER < S! + 10 / 100
    K$ = INKEY$
    IF K$ <> "" THEN EXIT FOR
  NEXT K
LOOP WHILE K$ = ""
SCREEN 0: WIDTH 80
END
)");
  ExpectValid(program, kQBasic);
  EXPECT_EQ(Dimensions(program)["D"], 20);
  EXPECT_EQ(Dimensions(program)["F"], 198);
}

TEST(BasicPrograms, AFrameInQb64) {
  const std::string program = Program(Hero(), BasicDialect::Qb64);
  EXPECT_EQ(Joined(Lines(program)),
            R"(' HERO.SPR: a frame of 48 x 32 from Spritewerk, from the picture HERO.png
' Run it in the folder that holds HERO.png; any key ends it.
CONST FRAMEWIDTH = 48, FRAMEHEIGHT = 32
SCREEN _NEWIMAGE(640, 350, 32)
PICTURE& = _LOADIMAGE("HERO.png", 32)
IF PICTURE& >= -1 THEN PRINT "HERO.png cannot be loaded": END
X = (640 - FRAMEWIDTH) \ 2: Y = (350 - FRAMEHEIGHT) \ 2
_PUTIMAGE (X, Y), PICTURE&, 0
SLEEP
SYSTEM
)");
  ExpectValid(program, kQb64);
}

TEST(BasicPrograms, ASetInQb64) {
  const std::string program = Program(Walk(), BasicDialect::Qb64);
  EXPECT_EQ(Joined(Lines(program)),
            R"(' WALK.FRM: 3 frames of 16 x 16 from Spritewerk, from the sheet WALK.png
' Played with _PUTIMAGE, 10 hundredths of a second a frame.
' Run it in the folder that holds WALK.png; any key ends it.
CONST FRAMEWIDTH = 16, FRAMEHEIGHT = 16, FRAMECOUNT = 3, SHEETCOLUMNS = 3
SCREEN _NEWIMAGE(640, 350, 32)
SHEET& = _LOADIMAGE("WALK.png", 32)
IF SHEET& >= -1 THEN PRINT "WALK.png cannot be loaded": END
X = (640 - FRAMEWIDTH) \ 2: Y = (350 - FRAMEHEIGHT) \ 2
DO
  FOR K = 0 TO FRAMECOUNT - 1
    SX = (K MOD SHEETCOLUMNS) * FRAMEWIDTH: SY = (K \ SHEETCOLUMNS) * FRAMEHEIGHT
    LINE (X, Y)-(X + FRAMEWIDTH - 1, Y + FRAMEHEIGHT - 1), _RGB32(0, 0, 0), BF
    _PUTIMAGE (X, Y), SHEET&, 0, (SX, SY)-(SX + FRAMEWIDTH - 1, SY + FRAMEHEIGHT - 1)
    _DELAY 10 / 100
    K$ = INKEY$
    IF K$ <> "" THEN EXIT FOR
  NEXT K
LOOP WHILE K$ = ""
SYSTEM
)");
  ExpectValid(program, kQb64);
}

TEST(BasicPrograms, ASetInAPaletteOfItsOwnReadsItFromDataAndPlaysAtTheDelayAsked) {
  BasicProgramFacts facts = Walk();
  facts.palette = kProgramPalette;
  facts.delay = 35;
  for (const Dialect* dialect : {&kGwBasic, &kQBasic}) {
    const std::string program = Program(facts, dialect->dialect);
    ExpectValid(program, *dialect);
    EXPECT_NE(program.find("PALETTE USING P(0)"), std::string::npos);
    EXPECT_NE(program.find("DATA 0, 54, 52, 36, 5, 25, 43, 16, 2, 18, 32, 20, 38, 56, 7, 63\r\n"),
              std::string::npos);
    EXPECT_NE(program.find("S! + 35 / 100"), std::string::npos);
    EXPECT_EQ(Dimensions(program)["F"], 198);
  }
}

TEST(BasicPrograms, TheLargestSetIsTooLargeForGwBasicButNotForQBasic) {
  BasicProgramFacts facts = Walk();
  facts.size = {48, 32};
  facts.count = 84;
  facts.arraySize = 386;
  const auto gw = MakeBasicProgram(facts, BasicDialect::GwBasic);
  ASSERT_FALSE(gw);
  EXPECT_NE(gw.Why().why.find("GW-BASIC has 60300 bytes for a program and its arrays"),
            std::string::npos);
  const auto qbasic = MakeBasicProgram(facts, BasicDialect::QBasic);
  ASSERT_TRUE(qbasic);
  EXPECT_EQ(Dimensions(*qbasic)["F"], 32424);
  // Thirty frames of 48 x 32 still fit GW-BASIC.
  facts.count = 30;
  EXPECT_TRUE(MakeBasicProgram(facts, BasicDialect::GwBasic));
}

TEST(BasicPrograms, ANameThatCannotStandInAStringIsRefused) {
  BasicProgramFacts facts = Hero();
  facts.fileName = "SAY\"HI\".SPR";
  const auto program = MakeBasicProgram(facts, BasicDialect::QBasic);
  ASSERT_FALSE(program);
  EXPECT_EQ(program.Why().why,
            "the name \"SAY\"HI\".SPR\" cannot stand in a BASIC string (no quotes or control "
            "characters)");
  // QB64 names only the picture.
  EXPECT_TRUE(MakeBasicProgram(facts, BasicDialect::Qb64));
}

}  // namespace
}  // namespace sw
