/*
 * Checks the text MakeBasicProgram writes for GW-BASIC, QBasic and QB64, without running a BASIC
 * interpreter. Sample facts go through Program, which hands back the text; tests then compare it
 * whole with an expected listing, search it for single lines, or read array sizes and DATA values
 * back out of it. ExpectValid puts a listing through a small line checker driven by one of three
 * constant Dialect tables, cutting it up with Lines, Words and Statements. Complaints runs the
 * same checker with its failures caught, so that a test can show the checker does reject bad
 * lines. The tests share no changing state and can run in any order.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "convert/BasicPrograms.h"

namespace sw {
namespace {

// A 48-pixel row takes 6 bytes in each of 4 planes, so 32 rows are 768 bytes; with two size words
// in front that makes 772 bytes, or 386 elements. A palette is given here, so the GW-BASIC and
// QBasic listings READ their colours from DATA into P.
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

// A 16 x 16 frame is 2 bytes x 4 planes x 16 rows plus 4 bytes of size: 132 bytes, or 66 elements,
// and three of them make the 198 that the tests look for. No palette is given, so the listings
// take the colours from the .SET at D(4); no delay is given, so they show 10 hundredths.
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

// A refusal fails the test but does not stop it: the caller gets an empty string and its own
// checks fail too. ASSERT_TRUE would not compile here, since it returns nothing from a function
// that must return a string.
std::string Program(const BasicProgramFacts& facts, BasicDialect dialect) {
  const auto program = MakeBasicProgram(facts, dialect);
  EXPECT_TRUE(program);
  return program ? *program : std::string();
}

// Only CR LF ends a line, and the pair itself is dropped. After the last pair, start must equal
// the program's length: "A\r\nB" yields just "A", and start 3 against size 4 reports the
// unfinished line. An empty program gives no lines and no failure.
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

// Puts a plain newline after each line, so that the CR LF text can be compared with a raw string
// literal in this source.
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
    // For a statement that is empty or all blanks, the first search finds nothing and erases
    // everything; the second then gives npos + 1, which wraps to 0, so the next erase is harmless
    // as well.
    statement.erase(0, statement.find_first_not_of(' '));
    statement.erase(statement.find_last_not_of(' ') + 1);
  }
  return statements;
}

// What ExpectValid knows about one dialect. The two word sets are used differently: statements is
// matched against the first word of a statement, while foreign is matched against every word
// outside strings, so it also catches functions such as VARSEG in the middle of an expression.
struct Dialect {
  BasicDialect dialect;
  bool numbered;     // line numbers; PUT takes a whole array; a file name without a dot gets ".BAS"
  bool underscores;  // the dialect's own words begin with "_"
  std::set<std::string> statements;  // what a statement may begin with, besides an assignment
  std::set<std::string> foreign;     // words the dialect does not have, or its style avoids
};

// The apostrophe is listed as foreign, so a remark has to be a REM line. DO, LOOP and EXIT are
// foreign too, which leaves GOTO and IF ... THEN with a line number for loops.
const Dialect kGwBasic{BasicDialect::GwBasic,
                       true,
                       false,
                       {"REM", "DEFINT", "DIM", "FOR", "NEXT", "READ", "DEF", "BLOAD", "SCREEN",
                        "PALETTE", "PUT", "IF", "GOTO", "WIDTH", "END", "DATA", "PRINT"},
                       {"VARSEG", "DO", "LOOP", "EXIT", "CONST", "SLEEP", "SYSTEM", "'"}};
// The mirror image of the table above: remarks start with an apostrophe, REM and GOTO are
// rejected, and loops are written with DO and LOOP.
const Dialect kQBasic{
    BasicDialect::QBasic,
    false,
    false,
    {"'", "DEFINT", "DIM", "FOR", "NEXT", "READ", "DEF", "BLOAD", "SCREEN", "PALETTE", "PUT", "IF",
     "DO", "LOOP", "EXIT", "WIDTH", "END", "DATA", "PRINT"},
    {"GOTO", "REM", "CONST", "SYSTEM"}};
// PUT is foreign although _PUTIMAGE is allowed; the two do not clash because whole words are
// compared and an underscore belongs to the word.
const Dialect kQb64{BasicDialect::Qb64,
                    false,
                    true,
                    {"'", "CONST", "SCREEN", "IF", "DO", "FOR", "NEXT", "LINE", "_PUTIMAGE",
                     "_DELAY", "LOOP", "SLEEP", "SYSTEM", "EXIT", "PRINT", "END"},
                    {"BLOAD", "PUT", "DEF", "VARSEG", "GOTO", "PALETTE"}};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Only capitals count as letters, so lower-case text never forms a word. A new keyword in a
// listing must be in capitals to be checked at all.
bool IsWordCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_';
}

// The line with every string literal emptied, so that no word inside one counts.
std::string WithoutStrings(const std::string& line) {
  std::string code;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    // Both quotes are kept and only what stands between them goes: PRINT "GOTO 5": END becomes
    // PRINT "": END. The flag has already flipped when this line sees a quote, so the quote needs
    // its own condition.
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
      // One type suffix stays with its name, so INKEY$ and PICTURE& are single words. Sets that
      // are compared with these words would need the suffix as well.
      if (end < code.size() && std::string("%!&$").find(code[end]) != std::string::npos) ++end;
      words.push_back(code.substr(at, end - at));
      at = end;
    } else {
      // Digits, blanks and operators are stepped over. A digit inside a name never gets here,
      // because the loop above has taken it along with the name.
      ++at;
    }
  }
  return words;
}

// A statement that gives a variable or an array element a value: a name, perhaps its type
// suffix, perhaps a subscript, then " = ".
bool IsAssignment(const std::string& statement) {
  std::size_t at = 0;
  if (at >= statement.size() || statement[at] < 'A' || statement[at] > 'Z') return false;
  // The underscore is left out, so a name that contains one is not taken for a variable, and a
  // statement that begins with one of QB64's own words has to be in the dialect's list.
  while (at < statement.size() && IsWordCharacter(statement[at]) && statement[at] != '_')
    ++at;
  if (at < statement.size() && std::string("%!&$").find(statement[at]) != std::string::npos) ++at;
  if (at < statement.size() && statement[at] == '(') {
    const std::size_t close = statement.find(')', at);
    if (close == std::string::npos) return false;
    at = close + 1;
  }
  // The blanks around the sign are part of the test. DEF SEG = VARSEG(A(0)) is no assignment, for
  // after DEF comes " SE"; G(I) = 2 is one, for the name and its subscript are followed directly
  // by " = ".
  return statement.compare(at, 3, " = ") == 0;
}

// GW-BASIC's own rules for the lines a converter writes: PUT draws a whole array, never from an
// element of one, and BLOAD adds ".BAS" to a file name that has no dot.
void ExpectGwBasicStatements(const std::string& line) {
  for (std::size_t put = line.find("PUT ("); put != std::string::npos;
       put = line.find("PUT (", put + 1)) {
    // The first "), " after PUT closes the coordinates, and the array's name runs from there to
    // the next comma. In PUT (X, Y), G, PSET that is G; in PUT (X, Y), F(K * D(3)), PSET it is F(K
    // * D(3)), whose parenthesis gives it away.
    const std::size_t array = line.find("), ", put);
    ASSERT_NE(array, std::string::npos);
    const std::string name = line.substr(array + 3, line.find(',', array + 3) - array - 3);
    EXPECT_EQ(name.find('('), std::string::npos) << "PUT takes a whole array, not " << name;
  }
  for (std::size_t bload = line.find("BLOAD \""); bload != std::string::npos;
       bload = line.find("BLOAD \"", bload + 1)) {
    // The text BLOAD and its opening quote are 7 characters long, so open is the first character
    // of the file name.
    const std::size_t open = bload + 7;
    const std::string name = line.substr(open, line.find('"', open) - open);
    EXPECT_NE(name.find('.'), std::string::npos) << "BLOAD would look for " << name << ".BAS";
  }
}

// Checks that every line is one the dialect takes: numbered lines rise and every jump lands on
// one; no line of an unnumbered dialect starts with a number; each statement starts with a word
// of the dialect or assigns a variable; no word of another dialect appears outside strings.
void ExpectValid(const std::string& program, const Dialect& dialect) {
  std::vector<int> numbers;
  std::vector<int> jumps;
  for (std::string line : Lines(program)) {
    // The trace keeps its own copy of the text, so a failure shows the whole line even after the
    // number and the indent have been cut off below.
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
    // The QBasic and QB64 listings indent the bodies of their loops; without this the first word
    // of such a line would be empty.
    line.erase(0, line.find_first_not_of(' '));
    // A remark needs only the right mark for its dialect. Its wording is skipped, so a sentence
    // may mention PUT or a file name freely. The '$DYNAMIC line starts with an apostrophe and
    // passes here too.
    if (line.rfind("REM ", 0) == 0 || line.front() == '\'') {
      EXPECT_TRUE(dialect.statements.count(line.front() == '\'' ? "'" : "REM"));
      continue;
    }
    // This check needs the strings still in place, since it reads the file name after BLOAD;
    // everything that follows works on the code with its strings emptied.
    if (dialect.numbered) ExpectGwBasicStatements(line);
    const std::string code = WithoutStrings(line);
    for (const std::string& word : Words(code)) {
      EXPECT_FALSE(dialect.foreign.count(word)) << word;
      if (!dialect.underscores) {
        EXPECT_NE(word.front(), '_') << word;
      }
    }
    for (std::string statement : Statements(code)) {
      const std::size_t then = statement.find(" THEN ");
      // An IF on one line holds a second statement. When a number follows THEN it is a jump, as in
      // THEN 150; otherwise what follows replaces the IF and is checked in its place, so THEN EXIT
      // FOR is judged by EXIT. An IF without THEN falls through and is judged by IF itself.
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
  // An unnumbered listing leaves numbers empty, so there any jump to a number fails.
  for (int jump : jumps)
    EXPECT_TRUE(std::find(numbers.begin(), numbers.end(), jump) != numbers.end()) << jump;
}

// The number each array of the program is dimensioned with: the DIM statements' NAME(N).
std::map<std::string, int> Dimensions(const std::string& program) {
  std::map<std::string, int> dimensions;
  for (const std::string& line : Lines(program)) {
    for (std::size_t dim = line.find("DIM "); dim != std::string::npos;
         dim = line.find("DIM ", dim + 4)) {
      // Without a colon the length comes from npos and is huge, and substr stops at the end of the
      // line. QBasic's DIM stands alone on its line; either form works.
      const std::string arrays = line.substr(dim + 4, line.find(':', dim) - dim - 4);
      std::size_t at = 0;
      while (at < arrays.size()) {
        const std::size_t open = arrays.find('(', at);
        const std::size_t close = arrays.find(')', open);
        if (open == std::string::npos || close == std::string::npos) break;
        std::string name = arrays.substr(at, open - at);
        // After the first array the text between two declarations still holds the separator: in
        // P(15), A(386) the second name is cut as ", A" and becomes A here.
        name.erase(0, name.find_first_not_of(", "));
        // The number is BASIC's highest subscript, not a count: A(386) has elements 0 to 386, one
        // more than a 386-element frame fills. Tests index the returned map directly, so an array
        // that was never dimensioned reads as 0 and fails the comparison.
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
    // While this object lives, failures raised on this thread go into results and do not fail the
    // running test. Its scope must close before the results are used, so that the caller's own
    // checks are reported normally again.
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    ExpectValid(program, dialect);
  }
  std::string text;
  for (int i = 0; i < results.size(); ++i)
    text += std::string(results.GetTestPartResult(i).message()) + "\n";
  return text;
}

// Guards the checker itself: if ExpectValid let everything through, the tests that rely on it
// would pass whatever the converter wrote. Each case breaks one rule, and its complaint text has
// to turn up among the caught failures.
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
      {"10 PUT (X, Y), F(K * D(3)), PSET\r\n", &kGwBasic, "PUT takes a whole array, not F(K"},
      {"10 DEF SEG: BLOAD \"F48X32\", VARPTR(A(0))\r\n", &kGwBasic,
       "BLOAD would look for F48X32.BAS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    EXPECT_NE(Complaints(c.program, *c.dialect).find(c.complaint), std::string::npos);
  }
  // The other direction: a line with two kinds of assignment, PUT with a whole array, BLOAD of a
  // name ending in a dot and a jump to its own line must draw no complaint.
  EXPECT_EQ(Complaints("10 X = 1: G(X) = 2: PUT (X, Y), G, PSET: BLOAD \"F48X32.\", 0: GOTO 10\r\n",
                       kGwBasic),
            "");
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
70 IF A(0) < 1 OR A(1) < 1 THEN PRINT "HERO.SPR did not load into its array": END
80 SCREEN 9: PALETTE USING P(0)
90 X = (640 - A(0)) \ 2: Y = (350 - A(1)) \ 2
100 PUT (X, Y), A, PSET
110 IF INKEY$ = "" THEN 110
120 SCREEN 0: WIDTH 80: END
130 DATA 0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63
)");
  ExpectValid(program, kGwBasic);
  EXPECT_EQ(Dimensions(program)["A"], 386);  // the frame file's 772 data bytes
}

// PUT takes only a whole array here, so each frame is first copied from F to G: frame 2 starts at
// element 2 * 66 = 132. The wait also ends when TIMER falls below S!, which happens at midnight,
// when TIMER starts again from 0. S! carries its suffix because DEFINT makes plain names 16-bit
// integers.
TEST(BasicPrograms, ASetInGwBasic) {
  const std::string program = Program(Walk(), BasicDialect::GwBasic);
  EXPECT_EQ(Joined(Lines(program)),
            R"(10 REM WALK.FRM: 3 frames of 16 x 16 from Spritewerk, described by WALK.SET
20 REM Played on SCREEN 9 with PUT, 10 hundredths of a second a frame.
30 REM Run it in the folder that holds both files; any key ends it.
40 DEFINT A-Z: I = 0: K = 0: X = 0: Y = 0: S! = 0: K$ = ""
50 DIM D(20), F(198), G(66)
60 DEF SEG: BLOAD "WALK.SET", VARPTR(D(0))
70 IF D(0) < 1 OR D(3) < 1 THEN PRINT "WALK.SET did not load into its array": END
80 BLOAD "WALK.FRM", VARPTR(F(0))
90 SCREEN 9: PALETTE USING D(4)
100 X = (640 - D(1)) \ 2: Y = (350 - D(2)) \ 2
110 FOR K = 0 TO D(0) - 1
120 FOR I = 0 TO D(3) - 1: G(I) = F(K * D(3) + I): NEXT I
130 PUT (X, Y), G, PSET
140 S! = TIMER
150 IF TIMER >= S! AND TIMER < S! + 10 / 100 THEN 150
160 K$ = INKEY$: IF K$ <> "" THEN 190
170 NEXT K
180 GOTO 110
190 SCREEN 0: WIDTH 80: END
)");
  ExpectValid(program, kGwBasic);
  EXPECT_EQ(Dimensions(program)["D"], 20);   // the .SET's 20 words
  EXPECT_EQ(Dimensions(program)["F"], 198);  // 3 frames of 66 elements
  EXPECT_EQ(Dimensions(program)["G"], 66);   // one frame, as PUT draws it
}

// Here an array may lie in a segment of its own, so DEF SEG = VARSEG comes before BLOAD, and a
// plain DEF SEG restores BASIC's own segment afterwards.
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
IF A(0) < 1 OR A(1) < 1 THEN PRINT "HERO.SPR did not load into its array": END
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

// There is no G in this listing: QBasic's PUT can start at an element, so F(K * D(3)) draws a
// frame straight from the large array. Each BLOAD has its own DEF SEG, as D and F need not share a
// segment.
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
DEF SEG
IF D(0) < 1 OR D(3) < 1 THEN PRINT "WALK.SET did not load into its array": END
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

// A frame of 7 x 3 and a set of two frames of 2 x 2, small enough to read in full.
BasicProgramFacts Dot() {
  // A row of 7 pixels still takes a whole byte in each plane: 4 planes x 3 rows are 12 bytes, plus
  // 4 of size, 16 bytes or 8 elements. The elements include -32768, 32767 and -1, so the ends of
  // the 16-bit range and the sign must survive being written as text.
  BasicProgramFacts facts;
  facts.fileName = "F7X3";
  facts.size = {7, 3};
  facts.count = 1;
  facts.arraySize = 8;
  facts.palette = kDefaultPalette;
  IntArray words(8);
  const int16_t elements[] = {7, 3, -32768, 254, 0, 32767, 16, -1};
  for (int i = 0; i < 8; ++i)
    words[i] = elements[i];
  facts.embedded = words;
  return facts;
}

BasicProgramFacts Blink() {
  // Each 2 x 2 frame takes 4 planes x 2 rows plus 4 bytes, 12 bytes or 6 elements, and both stand
  // one after the other in 12 words. The hexadecimal values appear in the listings in decimal:
  // 0x4080 as 16512 and 0x00C0 as 192.
  BasicProgramFacts facts;
  facts.fileName = "BLINK";
  facts.setName = "BLINK.SET";
  facts.size = {2, 2};
  facts.count = 2;
  facts.arraySize = 6;
  facts.setPalette = kProgramPalette;
  IntArray words(12);
  const int16_t elements[] = {2, 2, 0x4080, 0x00C0, 0, -32768, 2, 2, 0x0040, 0x0000, -1, 0x40};
  for (int i = 0; i < 12; ++i)
    words[i] = elements[i];
  facts.embedded = words;
  return facts;
}

// READ takes DATA values in the order they stand in the program, so the 16 palette values must
// come before the frame's, just as the loop for P comes before the loop for A. No file is loaded,
// so the BLOAD and the check after it are gone.
TEST(BasicPrograms, AFrameInGwBasicCarriedInData) {
  const std::string program = Program(Dot(), BasicDialect::GwBasic);
  EXPECT_EQ(Joined(Lines(program)),
            R"(10 REM F7X3: a frame of 7 x 3 from Spritewerk, shown on SCREEN 9 with PUT
20 REM The frame is in its DATA lines; any key ends it.
30 DEFINT A-Z: I = 0: X = 0: Y = 0
40 DIM P(15), A(8)
50 FOR I = 0 TO 15: READ P(I): NEXT I
60 FOR I = 0 TO 7: READ A(I): NEXT I
70 SCREEN 9: PALETTE USING P(0)
80 X = (640 - A(0)) \ 2: Y = (350 - A(1)) \ 2
90 PUT (X, Y), A, PSET
100 IF INKEY$ = "" THEN 100
110 SCREEN 0: WIDTH 80: END
120 DATA 0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63
130 DATA 7,3,-32768,254,0,32767,16,-1
)");
  ExpectValid(program, kGwBasic);
}

// The description's 20 values come first: count 2, size 2 x 2, 6 elements a frame, then the 16
// colours from setPalette. D and F are filled in that same order.
TEST(BasicPrograms, ASetInGwBasicCarriedInData) {
  const std::string program = Program(Blink(), BasicDialect::GwBasic);
  EXPECT_EQ(Joined(Lines(program)),
            R"(10 REM BLINK: 2 frames of 2 x 2 from Spritewerk, described by BLINK.SET
20 REM Played on SCREEN 9 with PUT, 10 hundredths of a second a frame.
30 REM The frames and the .SET are in its DATA lines; any key ends it.
40 DEFINT A-Z: I = 0: K = 0: X = 0: Y = 0: S! = 0: K$ = ""
50 DIM D(20), F(12), G(6)
60 FOR I = 0 TO 19: READ D(I): NEXT I
70 FOR I = 0 TO 11: READ F(I): NEXT I
80 SCREEN 9: PALETTE USING D(4)
90 X = (640 - D(1)) \ 2: Y = (350 - D(2)) \ 2
100 FOR K = 0 TO D(0) - 1
110 FOR I = 0 TO D(3) - 1: G(I) = F(K * D(3) + I): NEXT I
120 PUT (X, Y), G, PSET
130 S! = TIMER
140 IF TIMER >= S! AND TIMER < S! + 10 / 100 THEN 140
150 K$ = INKEY$: IF K$ <> "" THEN 180
160 NEXT K
170 GOTO 100
180 SCREEN 0: WIDTH 80: END
190 DATA 2,2,2,6,0,54,52,36,5,25,43,16,2,18,32,20,38,56,7,63
200 DATA 2,2,16512,192,0,-32768,2,2,64,0,-1,64
)");
  ExpectValid(program, kGwBasic);
}

TEST(BasicPrograms, AFrameInQBasicCarriedInData) {
  const std::string program = Program(Dot(), BasicDialect::QBasic);
  EXPECT_EQ(Joined(Lines(program)),
            R"(' F7X3: a frame of 7 x 3 from Spritewerk, shown on SCREEN 9 with PUT
' The frame is in its DATA lines; any key ends it.
DEFINT A-Z
'$DYNAMIC
DIM P(15), A(8)
FOR I = 0 TO 15: READ P(I): NEXT I
FOR I = 0 TO 7: READ A(I): NEXT I
SCREEN 9
PALETTE USING P(0)
X = (640 - A(0)) \ 2: Y = (350 - A(1)) \ 2
PUT (X, Y), A, PSET
DO: LOOP WHILE INKEY$ = ""
SCREEN 0: WIDTH 80
END
DATA 0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63
DATA 7,3,-32768,254,0,32767,16,-1
)");
  ExpectValid(program, kQBasic);
}

TEST(BasicPrograms, ASetInQBasicCarriedInData) {
  const std::string program = Program(Blink(), BasicDialect::QBasic);
  EXPECT_EQ(Joined(Lines(program)),
            R"(' BLINK: 2 frames of 2 x 2 from Spritewerk, described by BLINK.SET
' Played on SCREEN 9 with PUT, 10 hundredths of a second a frame.
' The frames and the .SET are in its DATA lines; any key ends it.
DEFINT A-Z
'$DYNAMIC
DIM D(20), F(12)
FOR I = 0 TO 19: READ D(I): NEXT I
FOR I = 0 TO 11: READ F(I): NEXT I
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
DATA 2,2,2,6,0,54,52,36,5,25,43,16,2,18,32,20,38,56,7,63
DATA 2,2,16512,192,0,-32768,2,2,64,0,-1,64
)");
  ExpectValid(program, kQBasic);
}

// GW-BASIC would add .BAS to a bare name, and the trailing dot prevents that. The dot belongs to
// the BLOAD string alone: the remark and the message still show the name as the user knows it.
TEST(BasicPrograms, GwBasicLoadsANameWithoutADotWithATrailingDotAndQBasicAsItIs) {
  BasicProgramFacts facts = Hero();
  facts.fileName = "F48X32";
  const std::string gw = Program(facts, BasicDialect::GwBasic);
  EXPECT_NE(gw.find("BLOAD \"F48X32.\", VARPTR(A(0))\r\n"), std::string::npos);
  EXPECT_NE(gw.find("REM Run it in the folder that holds F48X32; any key ends it.\r\n"),
            std::string::npos);
  EXPECT_NE(gw.find("PRINT \"F48X32 did not load into its array\": END\r\n"), std::string::npos);
  ExpectValid(gw, kGwBasic);
  EXPECT_NE(Program(facts, BasicDialect::QBasic).find("BLOAD \"F48X32\", VARPTR(A(0))\r\n"),
            std::string::npos);
  // A set's frames file too; its .SET always has a dot.
  BasicProgramFacts set = Walk();
  set.fileName = "WALK";
  EXPECT_NE(Program(set, BasicDialect::GwBasic).find("BLOAD \"WALK.\", VARPTR(F(0))\r\n"),
            std::string::npos);
}

// BLOAD copies the whole file whatever the array's size, so the DIM has to follow fileElements,
// 300, and not the picture's 66, or the rest would land on other memory.
TEST(BasicPrograms, AFrameFileWithBytesAfterItsPictureGetsAnArrayThatHoldsThemAll) {
  BasicProgramFacts facts = Hero();
  facts.size = {16, 16};
  facts.arraySize = 66;
  facts.fileElements = 300;  // BLOAD reads all 600 data bytes
  for (const Dialect* dialect : {&kGwBasic, &kQBasic})
    EXPECT_EQ(Dimensions(Program(facts, dialect->dialect))["A"], 300);
}

// Every value of the DATA lines, in order, and the longest line.
std::vector<int> DataValues(const std::string& program, std::size_t& longest) {
  std::vector<int> values;
  longest = 0;
  for (const std::string& line : Lines(program)) {
    longest = std::max(longest, line.size());
    // The statement after the line number, if any.
    const std::size_t text = IsDigit(line.front()) ? line.find(' ') + 1 : 0;
    if (line.compare(text, 5, "DATA ") != 0) continue;
    const std::string list = line.substr(text + 5);
    // The end is included so that the last value is read: for "7,3", of length 3, at goes 0, 2 and
    // then 4, which stops the loop. stoi skips leading blanks, so the palette line with ", "
    // between its values reads the same way.
    for (std::size_t at = 0; at <= list.size();) {
      const std::size_t comma = std::min(list.find(',', at), list.size());
      values.push_back(std::stoi(list.substr(at, comma - at)));
      at = comma + 1;
    }
  }
  return values;
}

TEST(BasicPrograms, DataLinesCarryEveryElementInOrderInLinesShortEnoughToTypeIn) {
  BasicProgramFacts facts = Walk();
  IntArray words(198);
  // Steps through nearly the whole 16-bit range, from -32768 for 0 to 32439 for 197, without
  // overflowing the cast, so lines have to cope with values of different lengths.
  for (int i = 0; i < 198; ++i)
    words[i] = static_cast<int16_t>(i * 331 - 32768);
  facts.embedded = words;
  facts.setPalette = kProgramPalette;
  for (const Dialect* dialect : {&kGwBasic, &kQBasic}) {
    const std::string program = Program(facts, dialect->dialect);
    ExpectValid(program, *dialect);
    std::size_t longest = 0;
    const std::vector<int> values = DataValues(program, longest);
    EXPECT_LE(longest, 80u);
    ASSERT_EQ(values.size(), 20u + 198u);  // the description, then the frames
    EXPECT_EQ(std::vector<int>(values.begin(), values.begin() + 4),
              (std::vector<int>{3, 16, 16, 66}));
    EXPECT_EQ(std::vector<int>(values.begin() + 4, values.begin() + 20),
              std::vector<int>(kProgramPalette.begin(), kProgramPalette.end()));
    for (int i = 0; i < 198; ++i)
      EXPECT_EQ(values[static_cast<std::size_t>(20 + i)], words[i]) << i;
    EXPECT_NE(program.find("FOR I = 0 TO 197: READ F(I): NEXT I"), std::string::npos);
    EXPECT_EQ(program.find("BLOAD"), std::string::npos);
  }
}

// Nothing of the .SPR is loaded: this form draws the picture file through _LOADIMAGE. Usable
// handles are below -1 and a failed load gives -1, hence the test for >= -1.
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

// The sheet is read row by row: with 3 columns frame 2 lies at SX = 2 * 16 = 32, SY = 0, and a
// fourth frame would start the next row at SY = 16. Each turn first fills the frame's place with
// black, so nothing of the frame before shows through transparent pixels.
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

// A palette in the facts takes precedence over the one in the .SET: the colours come from P,
// filled from DATA, and no longer from D(4).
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

// One more frame costs 386 elements of 2 bytes, 772 bytes. With 77 frames needing 61065, 76 need
// 60293, which is 7 bytes under the limit of 60300.
TEST(BasicPrograms, GwBasicTakesSeventySixFramesOf48x32AndRefusesTheSeventySeventh) {
  BasicProgramFacts facts = Walk();
  facts.size = {48, 32};
  facts.arraySize = 386;
  facts.count = 76;
  EXPECT_TRUE(MakeBasicProgram(facts, BasicDialect::GwBasic));
  facts.count = 77;
  const auto gw = MakeBasicProgram(facts, BasicDialect::GwBasic);
  ASSERT_FALSE(gw);
  EXPECT_EQ(gw.Why().why,
            "GW-BASIC has 60300 bytes for a program, its variables and its arrays, and this one "
            "needs 61065; the QBasic form has room for it");
  // The largest set the editor saves.
  facts.count = 84;
  EXPECT_FALSE(MakeBasicProgram(facts, BasicDialect::GwBasic));
  const auto qbasic = MakeBasicProgram(facts, BasicDialect::QBasic);
  ASSERT_TRUE(qbasic);
  EXPECT_EQ(Dimensions(*qbasic)["F"], 32424);
}

// The same 30 frames pass without embedded words and fail with them, so the difference is the text
// of the DATA lines: 11580 numbers of up to six characters each, on top of the array they are read
// into.
TEST(BasicPrograms, DataLinesCountInGwBasicsMemory) {
  BasicProgramFacts facts = Walk();
  facts.size = {48, 32};
  facts.arraySize = 386;
  facts.count = 30;
  EXPECT_TRUE(MakeBasicProgram(facts, BasicDialect::GwBasic));
  IntArray words(30 * 386);
  for (int i = 0; i < words.Size(); ++i)
    words[i] = static_cast<int16_t>(i * 7919);
  facts.embedded = words;
  const auto gw = MakeBasicProgram(facts, BasicDialect::GwBasic);
  ASSERT_FALSE(gw);
  EXPECT_NE(gw.Why().why.find("; without --embed, or in the QBasic form, it needs less"),
            std::string::npos);
  EXPECT_TRUE(MakeBasicProgram(facts, BasicDialect::QBasic));
}

// A BASIC string has no escape for a quote, so the name cannot be written into BLOAD. The last
// check succeeds with the same facts because that listing uses imageName only.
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
