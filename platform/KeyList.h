#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sw {

// Every key and mouse action of the editor, as F1 shows them over the picture and as `--keys`
// prints them for the manual page: one list, so the two never disagree. The editor's own keys are
// the same on every platform; each platform adds its own (the help, screen shots, full screen).
struct KeyUse {
  std::string_view keys;  // as the keyboard labels them; never two blanks in a row
  std::string_view use;   // what they do, as one sentence without its full stop
  bool opensGroup;        // the first of a group of related entries (F1 sets it apart)
};
std::span<const KeyUse> EditorKeys();
// The window's own keys, after the editor's.
std::span<const KeyUse> WindowOwnKeys();
// The page's own keys in a browser tab, after the editor's.
std::span<const KeyUse> PageOwnKeys();

// What `--keys` prints: a heading line, then a line for each entry of the editor's keys and the
// window's, the keys indented by two blanks and the use two or more blanks after them.
std::string KeyListText();

}  // namespace sw
