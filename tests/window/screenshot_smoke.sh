#!/usr/bin/env bash
# F12 and Shift+F12 in the real window under Xvfb, with the exit question up (a moment when nothing
# blinks). Shift+F12 writes SWSHOT01.PNG in the folder the editor started in, pixel for pixel the
# screen that the headless driver snaps after the same keys; F12 writes SWSHOT02.PNG, the picture
# as the window shows it (640 x 480 in a 640 x 480 window, 533 x 400 once the window is 800 x 400)
# with every pixel the screen pixel it stands for and no pointer; each time the window's title
# names the file for a few seconds, and says why when nothing could be written. A later shot leaves
# the first as it was, and the editor never sees the keys, so Y still answers the question.
# Arguments: the editor, the compare tool, a work folder.
set -uo pipefail
EDITOR=$(realpath "$1")
COMPARE=$(realpath "$2")
WORK=$3
rm -rf "$WORK" && mkdir -p "$WORK/window" "$WORK/headless"
source "$(dirname "$0")/XvfbSession.sh"

headless_exit_question

start_editor --scale 1
open_exit_question

title_is() { [[ $(xdotool getwindowname "$WINDOW_ID") == "$1" ]]; }
expect_title() {
  wait_for 5 title_is "$1" || fail "the title reads \"$(xdotool getwindowname "$WINDOW_ID")\", not \"$1\""
}
# shown NAME: the F12 picture NAME.PNG is the screen as the window shows it at its size.
shown() {
  convert "$WORK/window/$1.PNG" "$WORK/$1.ppm" || fail "convert could not read $1.PNG"
  "$COMPARE" "$WORK/$1.ppm" "$WORK/exit.ppm" 2>"$WORK/compare.err" ||
    fail "$1.PNG is not the screen as the window shows it: $(cat "$WORK/compare.err")"
}

xdotool key shift+F12
wait_for 5 test -s "$WORK/window/SWSHOT01.PNG" || fail "Shift+F12 wrote no SWSHOT01.PNG"
differing=$(compare -metric AE "$WORK/window/SWSHOT01.PNG" "$WORK/headless/exit.png" null: 2>&1)
[[ "$differing" == "0" ]] ||
  fail "SWSHOT01.PNG differs from the headless screen in $differing pixels"
expect_title "Spritewerk: SWSHOT01.PNG written, 640 x 350"
cp "$WORK/window/SWSHOT01.PNG" "$WORK/first.png"

xdotool key F12
wait_for 5 test -s "$WORK/window/SWSHOT02.PNG" || fail "F12 wrote no SWSHOT02.PNG"
[[ $(identify -format '%w x %h' "$WORK/window/SWSHOT02.PNG") == "640 x 480" ]] ||
  fail "SWSHOT02.PNG is $(identify -format '%w x %h' "$WORK/window/SWSHOT02.PNG"), not 640 x 480"
shown SWSHOT02
expect_title "Spritewerk: SWSHOT02.PNG written, 640 x 480"
# The title gives way to the plain one after a few seconds.
wait_for 8 title_is "Spritewerk" || fail "the title still names the shot"

xdotool windowsize --sync "$WINDOW_ID" 800 400
sleep 0.5
xdotool key F12
wait_for 5 test -s "$WORK/window/SWSHOT03.PNG" || fail "F12 wrote no SWSHOT03.PNG"
shown SWSHOT03
expect_title "Spritewerk: SWSHOT03.PNG written, 533 x 400"
cmp -s "$WORK/window/SWSHOT01.PNG" "$WORK/first.png" || fail "a later shot changed SWSHOT01.PNG"

# With every name taken, nothing is written and the title says why.
for n in $(seq 4 99); do printf 'taken' >"$WORK/window/$(printf 'SWSHOT%02d.PNG' "$n")"; done
xdotool key F12
expect_title "Spritewerk: no screenshot: $WORK/window: SWSHOT01.PNG to SWSHOT99.PNG are all taken"

end_with_yes
echo "screenshot smoke test passed"
