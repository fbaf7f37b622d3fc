#!/usr/bin/env bash
# F1 in the real window under Xvfb: with the exit question up (a moment when nothing blinks), F1
# shows the help box over the picture exactly as the window draws it, with the pointer over it;
# while it is shown the editor gets no keys, wheel notches or clicks ("n" would answer the
# question, a click on "[N]o" too) and the screen itself stays as it was (Shift+F12 writes the
# same screen before, during and after). Esc, a click and F1 each close it, and the window shows
# the question again. Arguments: the editor, the compare tool, a work folder.
set -uo pipefail
EDITOR=$(realpath "$1")
COMPARE=$(realpath "$2")
WORK=$3
rm -rf "$WORK" && mkdir -p "$WORK/window" "$WORK/headless"
source "$(dirname "$0")/XvfbSession.sh"

headless_exit_question

start_editor --scale 1
# Window pixel (400, 400) stands for screen pixel (400, 291), in the storage area.
xdotool mousemove --window "$WINDOW_ID" 400 400
open_exit_question

# screen_dump N: Shift+F12 writes SWSHOTnn.PNG, the screen itself.
screen_dump() {
  xdotool key shift+F12
  wait_for 5 test -s "$WORK/window/SWSHOT0$1.PNG" || fail "Shift+F12 wrote no SWSHOT0$1.PNG"
}

shows before exit --pointer 400 291 || fail "the question differs: $(cat "$WORK/compare.err")"
screen_dump 1

xdotool key F1
shows help exit --help --pointer 400 291 ||
  fail "F1 did not show the help box: $(cat "$WORK/compare.err")"
screen_dump 2
cmp -s "$WORK/window/SWSHOT01.PNG" "$WORK/window/SWSHOT02.PNG" ||
  fail "the screen changed while the help was shown"
# None of these reaches the editor while the help is up.
xdotool key n
xdotool click 5
sleep 0.5
shows still exit --help --pointer 400 291 || fail "the help box did not stay: $(cat "$WORK/compare.err")"

xdotool key Escape
shows closed exit --pointer 400 291 || fail "Esc did not close the help: $(cat "$WORK/compare.err")"

# "[N]o" of the question is at screen (300, 148), window (300, 203): the click closes the help only.
xdotool key F1
shows help2 exit --help --pointer 400 291 || fail "F1 did not show the help box again"
xdotool mousemove --window "$WINDOW_ID" 300 203 click 1
sleep 0.5
shows clicked exit --pointer 300 148 ||
  fail "a click did not close the help, or reached the editor: $(cat "$WORK/compare.err")"

xdotool key F1
shows help3 exit --help --pointer 300 148 || fail "F1 did not show the help box a third time"
xdotool key F1
shows toggled exit --pointer 300 148 || fail "F1 did not close the help: $(cat "$WORK/compare.err")"
screen_dump 3
cmp -s "$WORK/window/SWSHOT01.PNG" "$WORK/window/SWSHOT03.PNG" ||
  fail "the screen after the help differs from the screen before it"

end_with_yes
echo "help smoke test passed"
