#pragma once

#include <string>

#include "core/Editor.h"

namespace sw {

// 0 when the user accepted a path (left in `path`), -1 on Abort. purpose 1 saving, 0 loading.
int AskFilePath(Editor& editor, std::string& path, int purpose);
// 0 when accepted (left in `mask`, never empty), -1 on Abort.
int AskFileMask(Editor& editor, std::string& mask);
// The confirmed name, extension added; "" when nothing was entered or on Abort.
// mode 1: 12 characters with a dot; 0: 8 characters, no dot. kind 1 palette .. 5 frames.
std::string AskFileName(Editor& editor, int mode, int kind);
// The drive of FilePath: its first character, or the current drive when it is empty.
std::string DriveOfPath(Editor& editor);

}  // namespace sw
