#!/usr/bin/env bash
# Makes the seed corpora of fuzz/corpus/ afresh from files the editor writes: frames saved by the
# editor under a headless script, the start-up data files of the build, the encoders' palette,
# set and pattern files, and the headless scripts of the tests. Needs a build in build/ and a fuzz
# build in build-fuzz/ (./dev test makes both).
set -euo pipefail
cd "$(dirname "$0")/.."
corpus=fuzz/corpus
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in memory_image single_frame palette_file pattern_file set_file script_parser \
  pattern_library user_patterns title_images palette_load pattern_load set_load import; do
  rm -rf "${corpus:?}/$target"
  mkdir -p "$corpus/$target"
done

(cd "$work" && "$OLDPWD/build/spritewerk" --headless --script "$OLDPWD/fuzz/corpus_frames.sws" \
  --data-dir "$OLDPWD/build")
for frame in FULL NINE ONE; do
  cp "$work/$frame.SW" "$corpus/single_frame/$frame.SW"
  cp "$work/$frame.SW" "$corpus/memory_image/$frame.SW"
done
cp build/SWTITLE1.SW build/SWTITLE2.SW "$corpus/title_images/"
cp build/SWPATS.SW "$corpus/pattern_library/"
cp build/USERPATS.PAT "$corpus/user_patterns/"
cp build/USERPATS.PAT "$corpus/pattern_file/"
cp build/USERPATS.PAT "$corpus/memory_image/"
build-fuzz/MakeSeeds "$corpus"
build-fuzz/MakePngSeeds "$corpus/import"
cp "$corpus"/palette_file/* "$corpus"/set_file/* "$corpus/memory_image/"
# A few scripts of every kind, small ones first, stand for the script language.
find tests/scripts -name '*.sws' -size -3k | sort | head -40 |
  while read -r script; do cp "$script" "$corpus/script_parser/$(echo "${script#tests/scripts/}" | tr / _)"; done

# The editor-level loads: a palette file as it is; a pattern file after one byte that answers the
# mismatch question (Yes, No, Abort); a set as mode byte, description length, description, frames
# file, saved by the editor under the sets scripts.
cp "$corpus"/palette_file/* "$corpus/palette_load/"
for file in "$corpus"/pattern_file/*; do
  for answer in 0 1 2; do
    { printf "\\x0$answer"; cat "$file"; } >"$corpus/pattern_load/$answer-$(basename "$file")"
  done
done
for script in ten_frames round_trip; do
  mkdir -p "$work/$script"
  (cd "$work/$script" && "$OLDPWD/build/spritewerk" --headless \
    --script "$OLDPWD/tests/scripts/sets/$script.sws" --data-dir "$OLDPWD/build" >/dev/null)
done
for set in "$work"/ten_frames/WALK "$work"/round_trip/TRIP; do
  for mode in 0 1; do
    {
      printf "\\x0$mode\\x$(printf %02x "$(stat -c %s "$set.SET")")"
      cat "$set.SET" "$set.FRM"
    } >"$corpus/set_load/$mode-$(basename "$set")"
  done
done
