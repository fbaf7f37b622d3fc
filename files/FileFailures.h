#pragma once

#include <string_view>

#include "core/Editor.h"

namespace sw {

// The four failure handlers: each shows its box (but the quiet one), sets ErrorFlag to 1 and lets
// the caller go on with its next step.
enum class FailureHandler { Save, Load, TransferCorrupt, Quiet };
void RunFailureHandler(Editor& editor, FailureHandler handler);

// The boxes of the header checks; each waits for a key or a click and closes again.
void ShowWrongFileType(Editor& editor, std::string_view fullName);
void ShowWrongFileSize(Editor& editor, std::string_view fullName);
void ShowSingleFrameTooLarge(Editor& editor, std::string_view fullName);

// 0 when FilePath + name exists, else shows the not-found box and gives 1.
int CheckFileFound(Editor& editor, std::string_view name);
void ShowTransferCorrupt(Editor& editor);
void ShowBadDrive(Editor& editor, std::string_view drive);
void ShowInsufficientSpace(Editor& editor, std::string_view drive);

}  // namespace sw
