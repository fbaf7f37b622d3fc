#pragma once

#include "platform/Services.h"
#include "web/PageSession.h"

namespace sw {

// Where the page keeps its files: drive C (kept in the browser's storage by the page's script)
// and the start-up data files built into the page.
inline constexpr const char* kPageDriveC = "/c";
inline constexpr const char* kPageDataFolder = "/data";

// Runs the editor in the page and returns its exit status.
int RunPage(const EditorEntry& editor);

}  // namespace sw
