#!/usr/bin/env bash
# Without any display to show a window on, the editor says so and ends with status 1, rather than
# running on in a window that is shown nowhere. Arguments: the editor, a work folder.
set -uo pipefail
EDITOR=$(realpath "$1")
WORK=$2
rm -rf "$WORK" && mkdir -p "$WORK"
cd "$WORK" || exit 1
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
  timeout 30 "$EDITOR" >"$WORK/editor.out" 2>"$WORK/editor.err"
status=$?
if [[ $status -eq 124 ]]; then
  echo "FAILED: the editor ran on without a window" >&2
  exit 1
fi
if [[ $status -ne 1 ]]; then
  echo "FAILED: the editor ended with status $status, not 1: $(cat "$WORK/editor.err")" >&2
  exit 1
fi
if ! grep -qx 'spritewerk: cannot open a window: no display' "$WORK/editor.err"; then
  echo "FAILED: the editor did not say why: $(cat "$WORK/editor.err")" >&2
  exit 1
fi
echo "no display smoke test passed"
