# Shared by the window's smoke tests: starts a private Xvfb and gives helpers to drive it.
# Sourced; the caller sets WORK, and EDITOR and COMPARE for the helpers that use them. A missing
# Xvfb or xdotool skips the test (exit 77).

for tool in Xvfb xdotool xwd convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (./dev installs xvfb, xdotool, x11-apps, imagemagick)"
    exit 77
  fi
done

# Leaks inside the system libraries SDL loads are not ours to mend.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# Xvfb picks a free display itself and names it on descriptor 3 once it takes connections. Choosing
# one here by its lock file instead let two runs that started together (from two build folders)
# pick the same display, so that each drove the other's editor. Without -noreset the server resets
# whenever its last client leaves, and a client that connects at that moment is refused: when the
# xdotool that looks for the window left just as the editor connected, SDL found no X display and
# the editor ran on without a window.
start_xvfb() {
  : >"$WORK/xvfb.display"
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/xvfb.display" \
    >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local tries n
  for tries in $(seq 100); do
    # A whole line only: the number is written with its newline once the server is ready.
    if IFS= read -r n <"$WORK/xvfb.display" && [[ $n =~ ^[0-9]+$ ]]; then
      export DISPLAY=":$n"
      return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "cannot start Xvfb: $(cat "$WORK/xvfb.log")" >&2
  exit 1
}

stop_all() {
  [[ -n "${APP_PID:-}" ]] && kill "$APP_PID" 2>/dev/null
  [[ -n "${XVFB_PID:-}" ]] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null || true
}
trap stop_all EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# wait_for SECONDS COMMAND...: retries the command every 0.1 s.
wait_for() {
  local limit=$1
  shift
  local i
  for i in $(seq $((limit * 10))); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

find_window() {
  WINDOW_ID=""
  local i
  for i in $(seq 100); do
    WINDOW_ID=$(xdotool search --name '^Spritewerk$' 2>/dev/null | head -n 1)
    [[ -n "$WINDOW_ID" ]] && break
    sleep 0.1
  done
  [[ -n "$WINDOW_ID" ]] || fail "the window did not appear"
  xdotool windowfocus --sync "$WINDOW_ID"
}

# screenshot NAME: the window's contents as NAME.ppm in WORK.
screenshot() {
  xwd -silent -id "$WINDOW_ID" -out "$WORK/$1.xwd" || fail "xwd could not read the window"
  convert "$WORK/$1.xwd" "$WORK/$1.ppm" || fail "convert could not read $1.xwd"
}

# headless_screens SCRIPT NAME...: runs the editor (EDITOR) headless on SCRIPT in WORK/headless and
# turns each snap NAME.png the script takes into WORK/NAME.ppm, what the window is compared with.
headless_screens() {
  local script=$1 name
  shift
  (cd "$WORK/headless" && "$EDITOR" --headless --script "$script") || fail "the headless run failed"
  for name in "$@"; do
    convert "$WORK/headless/$name.png" "$WORK/$name.ppm" || fail "convert could not read $name.png"
  done
}

# headless_exit_question: the screen with the exit question open, after a key has ended the title
# and "q" has asked it (a moment when nothing blinks), as the headless driver snaps it, in
# WORK/exit.ppm; open_exit_question types the same keys in the window.
headless_exit_question() {
  printf 'key Space\nexpect-text 3 39 "Dot Mode:"\nkey q\nsnap exit.png\n' >"$WORK/quit.sws"
  headless_screens "$WORK/quit.sws" exit
}

open_exit_question() {
  # The title screen and start-up take a moment; a key typed meanwhile waits in the queue.
  sleep 3
  xdotool key space
  sleep 1
  xdotool key q
  sleep 1.5
  expect_running
}

# open_editor [ARGUMENT...]: the editor started in WORK/window without sound; APP_PID and
# WINDOW_ID are set once its window is there. start_editor does the same on a fresh server.
open_editor() {
  (cd "$WORK/window" && SDL_AUDIODRIVER=dummy exec "$EDITOR" "$@") 2>"$WORK/editor.err" &
  APP_PID=$!
  find_window
}

start_editor() {
  start_xvfb
  open_editor "$@"
}

expect_running() {
  kill -0 "$APP_PID" 2>/dev/null || fail "the editor ended: $(cat "$WORK/editor.err")"
}

# shows NAME EXPECTED [COMPARE OPTION...]: a screenshot NAME of the window equals WORK/EXPECTED.ppm
# within a few tries, since on a slow machine the editor may take a moment longer to draw. The
# comparison's complaint is left in WORK/compare.err.
shows() {
  local name=$1 expected=$2 attempt
  shift 2
  for attempt in $(seq 5); do
    screenshot "$name"
    "$COMPARE" "$WORK/$name.ppm" "$WORK/$expected.ppm" "$@" 2>"$WORK/compare.err" && return 0
    sleep 0.5
  done
  return 1
}

# end_with_yes: Y answers the exit question, and the editor must end with status 0.
end_with_yes() {
  xdotool key y
  wait_for 5 bash -c "! kill -0 $APP_PID" || fail "Y did not end the editor"
  local status=0
  wait "$APP_PID" || status=$?
  APP_PID=""
  [[ $status -eq 0 ]] || fail "the editor ended with status $status: $(cat "$WORK/editor.err")"
}
