#pragma once

#include <string>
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

// 1 to go on, 0 to stop; shows nothing and gives 1 when ActiveFrameWarnings is 0.
int ConfirmEraseActiveFrame(Editor& editor);
// answer stays 0: write; 1: do not write (No); -1: Abort, end the whole operation.
void ConfirmOverwrite(Editor& editor, std::string_view fullName, int& answer);
void ShowFileSaved(Editor& editor);
// 0 when FilePath + name exists, else shows the not-found box and gives 1.
int CheckFileFound(Editor& editor, std::string_view name);
void ShowTransferCorrupt(Editor& editor);
void ShowBadDrive(Editor& editor, std::string_view drive);
void ShowInsufficientSpace(Editor& editor, std::string_view drive);

// The start-up loads; false when the file is missing or unreadable (the caller ends the program).
bool LoadPatternLibrary(Editor& editor);
bool LoadUserPatterns(Editor& editor);

}  // namespace sw
