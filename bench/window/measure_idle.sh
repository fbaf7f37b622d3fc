#!/usr/bin/env bash
# Measures idle cost in the real window under a private Xvfb: CPU time of all threads of the
# process over a measuring span (from /proc/PID/stat), peak memory (VmHWM) and threads.
#
#   bench/window/measure_idle.sh BUILD_FOLDER [SECONDS]
#
# Measures, one after another on the same display: the editor-like polling loop (window_idle),
# the editor itself idling in its main loop (when BUILD_FOLDER/spritewerk exists), and GrafX2 idling
# with its defaults (installed with apt-get when missing), for comparison.
set -uo pipefail
BUILD=$(cd "${1:?usage: measure_idle.sh BUILD_FOLDER [SECONDS]}" && pwd)
SECONDS_MEASURED=${2:-10}
WARMUP=3
WORK=$(mktemp -d)
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/../../tests/window/XvfbSession.sh"
start_xvfb

TICKS=$(getconf CLK_TCK)

# Asks the program to end, and makes it end if it does not within three seconds (an SDL
# program may turn the request into a quit question).
stop_app() {
  kill "$APP_PID" 2>/dev/null
  local i
  for i in $(seq 30); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$APP_PID" 2>/dev/null
  wait "$APP_PID" 2>/dev/null
  APP_PID=""
}

cpu_ticks() {  # utime + stime of every thread of the process
  awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"
}

# measure NAME COMMAND...: starts the command, lets it settle, measures, stops it.
measure() {
  local name=$1
  shift
  (cd "$WORK" && exec "$@" >"$WORK/$name.out" 2>&1) &
  APP_PID=$!
  sleep "$WARMUP"
  if ! kill -0 "$APP_PID" 2>/dev/null; then
    echo "$name: ended early: $(tail -n 3 "$WORK/$name.out")"
    APP_PID=""
    return
  fi
  local before after start end
  before=$(cpu_ticks "$APP_PID")
  start=$(date +%s.%N)
  sleep "$SECONDS_MEASURED"
  after=$(cpu_ticks "$APP_PID")
  end=$(date +%s.%N)
  local hwm threads
  hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$APP_PID/status")
  threads=$(awk '/^Threads/ { print $2 }' "/proc/$APP_PID/status")
  sleep 1
  stop_app
  awk -v name="$name" -v used=$((after - before)) -v hz="$TICKS" -v s="$start" -v e="$end" \
    -v hwm="$hwm" -v threads="$threads" 'BEGIN {
      printf "%-12s %6.2f%% of a core   peak %6.1f MB   %d threads\n",
        name, 100 * used / hz / (e - s), hwm / 1024, threads }'
  grep -h 'frames per second' "$WORK/$name.out" | sed "s/^/$name: /"
}

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
measure window_idle "$BUILD/window_idle" "$WARMUP" "$SECONDS_MEASURED"
if [[ -x "$BUILD/spritewerk" ]]; then
  measure spritewerk "$BUILD/spritewerk"
fi
if ! command -v grafx2 >/dev/null; then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo=sudo
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends grafx2 \
    >"$WORK/apt.log" 2>&1 || echo "grafx2: could not be installed (see $WORK/apt.log)"
fi
if command -v grafx2 >/dev/null; then
  measure grafx2 env HOME="$WORK" grafx2
fi
rm -rf "$WORK"
