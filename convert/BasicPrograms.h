#pragma once

#include <optional>
#include <string>

#include "formats/FrameImage.h"
#include "formats/IntArray.h"
#include "formats/PaletteFile.h"
#include "formats/Result.h"

namespace sw {

// BASIC programs that show the editor's files, for the BASICs its users write in.
enum class BasicDialect {
  GwBasic,  // line numbers; BLOAD into the data segment with DEF SEG and VARPTR
  QBasic,   // no line numbers; DEF SEG = VARSEG before each BLOAD
  Qb64,     // the PNG picture or sheet, loaded with _LOADIMAGE and drawn with _PUTIMAGE
};

// The GW-BASIC and QBasic forms either BLOAD the files beside the program, or carry the frames
// (and a set's description) in DATA lines, READ into the same arrays, and need no file at all.

// What a program is to show: a frame file, or a frames file with its ".SET".
struct BasicProgramFacts {
  std::string fileName;  // the frame file or frames file, as the program names it
  std::string setName;   // the ".SET" file of a set; empty for a frame file
  FrameImageSize size;   // the frame size
  int count = 1;         // frames
  int arraySize = 0;     // elements from one frame's start to the next
  int fileElements = 0;  // the elements BLOAD reads: the data of the file, halves rounded up
  // The colours to show the frames in: given in the program, or, for a set, when empty, read
  // from its ".SET" file.
  std::optional<Palette> palette;
  int delay = 10;         // hundredths of a second each frame of a set is shown
  std::string imageName;  // QB64: the PNG picture (a frame) or sheet (a set) the program loads
  int columns = 1;        // QB64: the sheet's frames to a row
  // GW-BASIC and QBasic: the frame, or count x arraySize elements of the set's frames, to carry
  // in DATA lines instead of loading the files; with a set's own palette for its description.
  std::optional<IntArray> embedded;
  Palette setPalette = kDefaultPalette;
};

bool IsSet(const BasicProgramFacts& facts);

// Why no program is made.
struct ProgramRefusal {
  std::string why;
};

// The program's text, lines ending CR LF as DOS keeps them. Each array is dimensioned with the
// number of elements BLOAD or READ puts into it. Refused, with the reason, when a name cannot
// stand in the program's strings, or when a GW-BASIC program with its variables, arrays and
// DATA lines would not fit the memory GW-BASIC has for them.
Result<std::string, ProgramRefusal> MakeBasicProgram(const BasicProgramFacts& facts,
                                                     BasicDialect dialect);

}  // namespace sw
