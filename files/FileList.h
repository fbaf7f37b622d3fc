#pragma once

#include <string>

#include "core/Editor.h"

namespace sw {

// The full-screen file list: the chosen name, or "" when aborted or nothing matched.
std::string ChooseFile(Editor& editor, const std::string& path, const std::string& mask);

}  // namespace sw
