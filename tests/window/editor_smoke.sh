#!/usr/bin/env bash
# The editor itself in the real window under Xvfb: after a key has ended the title and "q" has
# opened the exit question (a moment when nothing blinks), the window must show exactly the screen
# that the headless driver snaps after the same keys, with the pointer drawn where the mouse is,
# resting there since before the window opened.
# Then closing the window must ask that same question rather than end the program, and Yes must
# end it with status 0. Arguments: the editor, the compare tool, a work folder, the close tool.
set -uo pipefail
EDITOR=$(realpath "$1")
COMPARE=$(realpath "$2")
WORK=$3
SEND_CLOSE=$(realpath "$4")
rm -rf "$WORK" && mkdir -p "$WORK/window" "$WORK/headless"
source "$(dirname "$0")/XvfbSession.sh"

headless_exit_question

start_xvfb
# The mouse rests where window pixel (400, 400) will be, which stands for screen pixel (400, 291)
# in the storage area: the window opens in the middle of the 1024 x 768 server, at (192, 144).
# It never moves, so the pointer must be drawn there from the first motion the opening window
# reports, before any picture was shown.
xdotool mousemove 592 544
open_editor
[[ $(xdotool getwindowgeometry "$WINDOW_ID") == *"Position: 192,144"* ]] ||
  fail "the window did not open where the test expects it: $(xdotool getwindowgeometry "$WINDOW_ID")"
open_exit_question
shows window exit --pointer 400 291 ||
  fail "the window differs from the headless screen: $(cat "$WORK/compare.err")"

xdotool key n
sleep 0.5
"$SEND_CLOSE" "$WINDOW_ID" || fail "could not ask the window to close"
sleep 1
kill -0 "$APP_PID" 2>/dev/null || fail "closing the window ended the editor without asking"
shows closing exit --pointer 400 291 ||
  fail "closing the window did not show the exit question: $(cat "$WORK/compare.err")"
end_with_yes
echo "editor window smoke test passed"
