#pragma once

#include <string>

#include "core/Editor.h"

namespace sw {

// What the path dialog asks the path for, which its question says.
enum class PathPurpose { Load = 0, Save = 1 };
// What the name dialog asks for, which decides the word of its confirmation and the extension it
// adds.
enum class FileKind { Palette = 1, Patterns = 2, SetFile = 3, Frame = 4, Frames = 5 };
// How long a name the dialog takes: 8 characters without a dot, or 12 with one.
enum class NameLength { WithoutDot = 0, WithDot = 1 };

// 0 when the user accepted a path (left in `path`), -1 on Abort.
int AskFilePath(Editor& editor, std::string& path, PathPurpose purpose);
// 0 when accepted (left in `mask`, never empty), -1 on Abort.
int AskFileMask(Editor& editor, std::string& mask);
// The confirmed name, extension added; "" when nothing was entered or on Abort.
std::string AskFileName(Editor& editor, NameLength length, FileKind kind);
// The drive of FilePath: its first character, or the current drive when it is empty.
std::string DriveOfPath(Editor& editor);

}  // namespace sw
