#!/usr/bin/env bash
# Measures the editor in the real window under a private Xvfb, as a user sees it: start-up (window
# mapped, first title frame), then on the main screen the pass time, the key-to-screen latency and
# the idle cost (processor share, and instructions per second where the kernel allows counting),
# beside the peer editor GrafX2 idling with its defaults on the same display.
#
#   bench/window/measure_window.sh BUILD [OTHER_BUILD] [ROUNDS] [SECONDS]
#
# With OTHER_BUILD (say, a build of an earlier commit) the editors take turns in one run on the
# same display, so all see the same machine. First come STARTS (default 20) start-ups of each,
# interleaved, timed to the window's map and first frame and ended at once; then ROUNDS (default 5)
# rounds of SECONDS (default 20) each for each program, in an order that rotates from round to
# round. GrafX2 is installed with apt-get when it is missing (its log stays in the temporary
# folder); PEER=0 leaves it out. Prints every start-up and round, then the medians, the ratios of
# BUILD to OTHER_BUILD and the load average before and after. Everything the programs, the display
# and the tools write stays in a temporary folder, removed at the end.
set -uo pipefail
BUILD=$(cd "${1:?usage: measure_window.sh BUILD [OTHER_BUILD] [ROUNDS] [SECONDS]}" && pwd)
OTHER=""
if [[ -n "${2:-}" ]]; then OTHER=$(cd "$2" && pwd); fi
ROUNDS=${3:-5}
SECONDS_A_ROUND=${4:-20}
STARTS=${STARTS:-20}
PEER=${PEER:-1}
WORK=$(mktemp -d)
source "$(cd "$(dirname "$0")" && pwd)/../../tests/window/XvfbSession.sh"
trap 'stop_all; rm -rf "$WORK"' EXIT
# The display server and the programs keep caches and settings under the home and cache folders
# (the peer's graphics library its shader cache, for one); all of them go to the temporary folder.
export HOME="$WORK/home" XDG_CACHE_HOME="$WORK/cache" XDG_CONFIG_HOME="$WORK/config"
export XDG_DATA_HOME="$WORK/data"
mkdir -p "$HOME" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
start_xvfb
WATCH="$BUILD/window_watch"
[[ -x "$WATCH" ]] || fail "$WATCH is missing: build the window_watch target"
echo "load average before: $(cut -d ' ' -f 1-3 /proc/loadavg)"

names=(this)
if [[ -n "$OTHER" ]]; then names+=(other); fi
if [[ "$PEER" != 0 ]] && ! command -v grafx2 >/dev/null; then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo=sudo
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends grafx2 \
    >"$WORK/apt.log" 2>&1 || echo "grafx2 could not be installed (apt-get: $(tail -n 1 "$WORK/apt.log"))"
fi
if [[ "$PEER" != 0 ]] && command -v grafx2 >/dev/null; then names+=(grafx2); fi

# watch NAME RUN_FOLDER MODE SECONDS: one watched run of that program, its line on stdout (run in
# this shell, not in a command substitution, whose subshell would run the exit trap). MODE is
# "start-up" (timed to the first frame) or "round" (the editors on their main screen, the peer
# left as it starts).
watch() {
  local name=$1 run=$2 mode=$3 seconds=$4
  local flags=()
  [[ "$mode" == start-up ]] && flags=(--startup-only)
  mkdir -p "$run"
  case "$name" in
    this) "$WATCH" "${flags[@]}" "$run" "$seconds" "$BUILD/spritewerk" --scale 1 ;;
    other) "$WATCH" "${flags[@]}" "$run" "$seconds" "$OTHER/spritewerk" --scale 1 ;;
    grafx2)
      [[ "$mode" == round ]] && flags=(--idle-only)
      # Without its settings folder in place GrafX2 keeps its settings, lock and backup files
      # beside its program, outside the temporary folder.
      mkdir -p "$run/.config/grafx2"
      XDG_CACHE_HOME="$run/cache" XDG_CONFIG_HOME="$run/.config" XDG_DATA_HOME="$run/data" \
        "$WATCH" --title GrafX2 "${flags[@]}" "$run" "$seconds" grafx2
      ;;
  esac
}

# rotated ROUND: the names in the order of that round, each first in turn.
rotated() {
  local round=$1 count=${#names[@]} i
  for ((i = 0; i < count; ++i)); do echo "${names[$(((round + i) % count))]}"; done
}

for start in $(seq "$STARTS"); do
  for name in $(rotated "$start"); do
    run="$WORK/start-$name-$start"
    watch "$name" "$run" start-up 0 >"$run.line" 2>"$run.err"
    line=$(cat "$run.line")
    [[ -n "$line" ]] || line="failed: $(tail -n 2 "$run.err")"
    echo "$name start $start: $line"
    echo "$line" >>"$WORK/$name.starts"
    rm -rf "$run"
  done
done

for round in $(seq "$ROUNDS"); do
  for name in $(rotated "$round"); do
    run="$WORK/run-$name-$round"
    watch "$name" "$run" round "$SECONDS_A_ROUND" >"$run.line" 2>"$run.err"
    line=$(cat "$run.line")
    [[ -n "$line" ]] || line="failed: $(tail -n 2 "$run.err")"
    echo "$name round $round: $line"
    echo "$line" >>"$WORK/$name.lines"
    rm -rf "$run"
  done
done

# median FILE FIELD: the median of that field over the file's lines.
median() {
  [[ -s "$1" ]] || return
  awk -v name="$2" '{ for (f = 1; f < NF; ++f) if ($f == name) print $(f + 1) }' "$1" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR > 0) print v[int((NR + 1) / 2)] }'
}

echo
for name in "${names[@]}"; do
  echo "$name, medians of $STARTS start-ups and $ROUNDS rounds:"
  for field in map_ms frame_ms; do
    value=$(median "$WORK/$name.starts" "$field")
    [[ -n "$value" ]] && printf '  %-20s %s\n' "$field" "$value"
  done
  for field in pass_ms key_median_ms key_max_ms cpu_pct instructions_per_s; do
    value=$(median "$WORK/$name.lines" "$field")
    [[ -n "$value" ]] && printf '  %-20s %s\n' "$field" "$value"
  done
done
if [[ -n "$OTHER" ]]; then
  echo "this / other:"
  for field in map_ms frame_ms; do
    awk -v a="$(median "$WORK/this.starts" "$field")" -v b="$(median "$WORK/other.starts" "$field")" \
      -v f="$field" 'BEGIN { if (a != "" && b > 0) printf "  %-20s %.2f\n", f, a / b }'
  done
  for field in pass_ms key_median_ms cpu_pct instructions_per_s; do
    awk -v a="$(median "$WORK/this.lines" "$field")" -v b="$(median "$WORK/other.lines" "$field")" \
      -v f="$field" 'BEGIN { if (a != "" && b > 0) printf "  %-20s %.2f\n", f, a / b }'
  done
fi
echo "load average after: $(cut -d ' ' -f 1-3 /proc/loadavg)"
