#pragma once

#include <optional>
#include <string>

#include "formats/FrameImage.h"
#include "formats/PaletteFile.h"
#include "formats/Result.h"

namespace sw {

// BASIC programs that show the editor's files, for the BASICs its users write in.
enum class BasicDialect {
  GwBasic,  // line numbers; BLOAD into the data segment with DEF SEG and VARPTR
  QBasic,   // no line numbers; DEF SEG = VARSEG before each BLOAD
  Qb64,     // the PNG picture or sheet, loaded with _LOADIMAGE and drawn with _PUTIMAGE
};

// What a program is to show: a frame file, or a frames file with its ".SET".
struct BasicProgramFacts {
  std::string fileName;  // the frame file or frames file, as the program names it
  std::string setName;   // the ".SET" file of a set; empty for a frame file
  FrameImageSize size;   // the frame size
  int count = 1;         // frames
  int arraySize = 0;     // elements from one frame's start to the next
  // The colours to show the frames in: given in the program, or, for a set, when empty, read
  // from its ".SET" file.
  std::optional<Palette> palette;
  int delay = 10;         // hundredths of a second each frame of a set is shown
  std::string imageName;  // QB64: the PNG picture (a frame) or sheet (a set) the program loads
  int columns = 1;        // QB64: the sheet's frames to a row
};

bool IsSet(const BasicProgramFacts& facts);

// Why no program is made.
struct ProgramRefusal {
  std::string why;
};

// The program's text, lines ending CR LF as DOS keeps them. Each array is dimensioned with the
// number of elements of the file BLOAD reads into it. Refused, with the reason, when a name
// cannot stand in the program's strings, or when a GW-BASIC program's arrays would not fit the
// memory GW-BASIC has for them.
Result<std::string, ProgramRefusal> MakeBasicProgram(const BasicProgramFacts& facts,
                                                     BasicDialect dialect);

}  // namespace sw
