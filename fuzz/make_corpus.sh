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
  pattern_library user_patterns title_images; do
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
cp "$corpus"/palette_file/* "$corpus"/set_file/* "$corpus/memory_image/"
# A few scripts of every kind, small ones first, stand for the script language.
find tests/scripts -name '*.sws' -size -3k | sort | head -40 |
  while read -r script; do cp "$script" "$corpus/script_parser/$(echo "${script#tests/scripts/}" | tr / _)"; done
