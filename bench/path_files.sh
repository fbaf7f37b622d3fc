#!/usr/bin/env bash
# bench/path_files.sh BUILD [COMMAND...]: the source files a command crosses from its key to the
# pixels, one a line, and their count: the files with lines run in one pass of the main loop with
# the command's keys queued (bench/path_files.cpp), headers with inline code among them; not the
# tests' files, this measure's own, the generated sources or the system's headers. BUILD is a
# build made with -DSPRITEWERK_PATH_FILES=ON (gcov comes with gcc, which g++ brings); without
# COMMAND every command of path_files is measured.
set -euo pipefail
build=$(realpath "$1")
shift
source_dir=$(realpath "$(dirname "$0")/..")
cmake --build "$build" -j 4 --target path_files >/dev/null
commands=("$@")
((${#commands[@]})) || commands=(Get GetDrawnFrame UserPatternFill)

for command in "${commands[@]}"; do
  find "$build" -name '*.gcda' -delete
  "$build/path_files" "$command"
  list=$(
    find "$build" -name '*.gcda' | while read -r counters; do
      (cd "$build" && gcov -n -o "$(dirname "$counters")" "$counters" 2>/dev/null)
    done | awk '/^File /{file=$2; gsub("\047", "", file)}
      /^Lines executed:/{split($2, part, "%"); sub("executed:", "", part[1]);
        if (part[1] + 0 > 0) print file}' | sort -u | while read -r file; do
      # The ladder's include folders are links to the sources; count each file once, by its source.
      file=$(realpath -m "$file")
      case $file in
        "$source_dir"/tests/* | "$source_dir"/bench/* | "$build"/*) ;;
        "$source_dir"/*) echo "${file#"$source_dir"/}" ;;
      esac
    done | sort -u
  )
  echo "$command: $(wc -l <<<"$list") files in $(cut -d/ -f1 <<<"$list" | sort -u | wc -l) folders"
  sed 's/^/  /' <<<"$list"
done
