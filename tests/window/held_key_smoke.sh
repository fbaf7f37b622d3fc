#!/usr/bin/env bash
# A held key in the real window under Xvfb: Right held for a second moves the cursor by more than
# one cell (the server's repeats reach the editor), and once it is let go the cursor stops within
# one pass of the main loop (about 0.17 s), however many repeats came while it was held.
# Arguments: the editor, a work folder.
set -uo pipefail
EDITOR=$(realpath "$1")
WORK=$2
rm -rf "$WORK" && mkdir -p "$WORK/window"
source "$(dirname "$0")/XvfbSession.sh"

# The server repeats a held key by itself (25 times a second after 660 ms, by default), which is
# faster than the editor's passes.
start_editor --scale 1
sleep 2
xdotool key space
sleep 1.5

# The status box's "X =" and "Y =" lines, text rows 18 and 19 from column 39: screen rows 136-151,
# window rows 186-208 of a 640 x 480 window.
status_box() {
  screenshot "$1"
  convert "$WORK/$1.ppm" -crop 120x24+304+186 +repage "$WORK/$1-status.ppm" ||
    fail "convert could not crop $1"
}
same() { cmp -s "$WORK/$1-status.ppm" "$WORK/$2-status.ppm"; }

status_box start
# What the box shows one cell to the right, to tell a held key from a single press.
xdotool key Right
sleep 0.5
status_box one
xdotool key Left
sleep 0.5
status_box back
same start one && fail "Right did not move the cursor"
same start back || fail "Left did not bring the cursor back"

xdotool keydown Right
sleep 1
xdotool keyup Right
# One pass of the main loop, and a presentation, after the release.
sleep 0.25
status_box released
sleep 1.5
status_box later
expect_running
same start released && fail "holding Right did not move the cursor"
same one released && fail "holding Right for a second moved the cursor by one cell only"
same released later || fail "the cursor went on moving after Right was let go"
xdotool key q
sleep 0.5
end_with_yes
echo "held key smoke test passed"
