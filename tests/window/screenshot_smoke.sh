#!/usr/bin/env bash
# F12 in the real window under Xvfb: with the exit question up (a moment when nothing blinks), F12
# writes SWSHOT01.PNG in the folder the editor started in, pixel for pixel the screen that the
# headless driver snaps after the same keys; a second F12 writes SWSHOT02.PNG and leaves the first
# as it was; the editor never sees the key, so Y still answers the question. Arguments: the
# editor, a work folder.
set -uo pipefail
EDITOR=$(realpath "$1")
WORK=$2
rm -rf "$WORK" && mkdir -p "$WORK/window" "$WORK/headless"
source "$(dirname "$0")/XvfbSession.sh"

printf 'key Space\nexpect-text 3 39 "Dot Mode:"\nkey q\nsnap exit.png\n' >"$WORK/quit.sws"
(cd "$WORK/headless" && "$EDITOR" --headless --script "$WORK/quit.sws") ||
  fail "the headless run failed"

start_xvfb
(cd "$WORK/window" && SDL_AUDIODRIVER=dummy exec "$EDITOR" --scale 1) 2>"$WORK/editor.err" &
APP_PID=$!
find_window
sleep 3
xdotool key space
sleep 1
xdotool key q
sleep 1.5
kill -0 "$APP_PID" 2>/dev/null || fail "the editor ended: $(cat "$WORK/editor.err")"

xdotool key F12
wait_for 5 test -s "$WORK/window/SWSHOT01.PNG" || fail "F12 wrote no SWSHOT01.PNG"
differing=$(compare -metric AE "$WORK/window/SWSHOT01.PNG" "$WORK/headless/exit.png" null: 2>&1)
[[ "$differing" == "0" ]] ||
  fail "SWSHOT01.PNG differs from the headless screen in $differing pixels"
cp "$WORK/window/SWSHOT01.PNG" "$WORK/first.png"
xdotool key F12
wait_for 5 test -s "$WORK/window/SWSHOT02.PNG" || fail "a second F12 wrote no SWSHOT02.PNG"
cmp -s "$WORK/window/SWSHOT01.PNG" "$WORK/first.png" || fail "the second F12 changed SWSHOT01.PNG"

xdotool key y
wait_for 5 bash -c "! kill -0 $APP_PID" || fail "Y did not end the editor after F12"
wait "$APP_PID"
status=$?
APP_PID=""
[[ $status -eq 0 ]] || fail "the editor ended with status $status"
echo "screenshot smoke test passed"
