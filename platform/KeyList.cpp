/*
 * Holds the wording of the key and mouse help as constant tables, one for the editor and one each
 * for the keys that the window and the page add. The accessors hand out views of these tables,
 * which the help box lays out with the editor's entries first and the platform's after them.
 * KeyListText joins the editor's and the window's tables into plain text, so a change to an entry
 * shows in both places.
 */
#include "platform/KeyList.h"

#include <algorithm>
#include <array>

namespace sw {

namespace {

// Each entry gives the keys, their use, and whether it opens a group, which the help box sets
// apart with an empty row while there is room. Order here is the order shown. The box puts the use
// 20 columns after the keys, so a longer key text would run into it; the longest now, "Cursor
// keys, Enter", has 18 characters. The texts must keep to characters of code page 437, since the
// box converts them.
constexpr std::array kEditorKeys{
    KeyUse{"D M S C E I F B",
           "the Disk, Mode, Shape, Color, Erase, Image, Frame and Block menus (or a click on the "
           "command bar); in a menu an item's number or a click chooses, 0 or Esc closes",
           false},
    KeyUse{"Cursor keys", "move the cursor one cell", true},
    KeyUse{"Ctrl+Left/Right", "move the cursor five cells across", false},
    KeyUse{"Ctrl+PgUp/PgDn", "move the cursor five rows up or down", false},
    KeyUse{"Left button",
           "draw in the edit grid: a dot (a drag paints dots), or a line from two clicks, or from "
           "click to click, as the Mode menu says; the keyboard does not draw",
           true},
    KeyUse{"Right button", "move the cursor to the cell clicked, without drawing", false},
    KeyUse{"< > or , .", "the previous or the next colour; a click on a swatch too", true},
    KeyUse{"Mouse wheel", "a notch up the previous colour, a notch down the next", false},
    KeyUse{"G",
           "Get: move a stored frame to the active frame, leaving the slot empty (a click on the "
           "storage area too)",
           true},
    KeyUse{"P",
           "Put: move the active frame to a slot, leaving the active frame empty (a click on the "
           "actual-size frame too)",
           false},
    KeyUse{"Cursor keys, Enter", "choose the slot while picking one, or click it", false},
    KeyUse{"PgUp, PgDn", "turn the six pages of 48 slots", false},
    KeyUse{"Backspace", "erase the active frame, after \"Are You Sure?\"", false},
    KeyUse{"Ctrl+Z, Ctrl+Y", "undo or redo the last change to your work", true},
    KeyUse{"Esc", "abandon a pick or menu, end an animation or pattern edit", false},
    KeyUse{"Q", "quit after \" Exit this program?\"", false},
};

// The first entry opens a group so that these keys stand apart from the editor's list before them.
constexpr std::array kWindowOwnKeys{
    KeyUse{"F1", "show or hide this help (Esc or a click hides it too)", true},
    KeyUse{"F12",
           "write the picture as the window shows it to SWSHOT01.PNG, SWSHOT02.PNG and on, in the "
           "folder the editor started in; the title bar names the file",
           false},
    KeyUse{"Shift+F12", "the same with the 640 x 350 screen, pixel for pixel", false},
    KeyUse{"Alt+Enter", "full screen on or off", false},
    KeyUse{"Close box", "quit as Q does, after the same question", false},
};

constexpr std::array kPageOwnKeys{
    KeyUse{"F1", "show or hide this help (Esc or a click hides it too)", true},
    KeyUse{"F12", "download the picture as the page shows it as SWSHOT01.PNG, SWSHOT02.PNG and on",
           false},
    KeyUse{"Shift+F12", "the same with the 640 x 350 screen, pixel for pixel", false},
    KeyUse{"Closing the tab",
           "ends the editor at once, without its question: drive C stays in this browser, "
           "the frames, palette and patterns not saved to it are gone; once they have changed, "
           "the page asks before the tab closes or reloads",
           true},
};

}  // namespace

std::span<const KeyUse> EditorKeys() {
  // The tables are constants with static storage, so the span stays valid for the whole run.
  return kEditorKeys;
}

std::span<const KeyUse> WindowOwnKeys() {
  return kWindowOwnKeys;
}

std::span<const KeyUse> PageOwnKeys() {
  return kPageOwnKeys;
}

std::string KeyListText() {
  const std::array<std::span<const KeyUse>, 2> lists{EditorKeys(), WindowOwnKeys()};
  // A first pass finds the longest key text, because the padding of even the first line depends on
  // it.
  std::size_t widest = 0;
  for (std::span<const KeyUse> list : lists) {
    for (const KeyUse& entry : list)
      widest = std::max(widest, entry.keys.size());
  }
  std::string text = "Keys and the mouse in the editor's window (F1 there shows them too):\n";
  for (std::span<const KeyUse> list : lists) {
    for (const KeyUse& entry : list) {
      text += "  ";
      text += entry.keys;
      // Pads the keys so that every use starts in the same column: with a widest text of 18, "G"
      // gets 18 + 2 - 1 = 19 spaces. The unsigned subtraction cannot wrap, since no key text is
      // longer than `widest`.
      text.append(widest + 2 - entry.keys.size(), ' ');
      // The use is not wrapped here, so each entry takes exactly one line; group openings are not
      // marked either.
      text += entry.use;
      text += '\n';
    }
  }
  return text;
}

}  // namespace sw
