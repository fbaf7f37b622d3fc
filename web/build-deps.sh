#!/usr/bin/env bash
# Builds zlib, libpng and giflib for the browser with emcc, from Debian's own source packages,
# into PREFIX (include/ and lib/). The sources come through a source list of this build's own,
# kept under PREFIX with its package lists, so the machine's apt set-up is neither read for
# sources nor changed. A finished PREFIX is left as it is.
#
#   web/build-deps.sh PREFIX
set -euo pipefail
prefix=$(realpath -m "$1")
[[ -f $prefix/.complete ]] && exit 0

apt_dir=$prefix/apt
source_dir=$prefix/src
rm -rf "$prefix"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts" "$apt_dir/cache/archives/partial" \
  "$source_dir" "$prefix/include" "$prefix/lib"
# The point releases of the stable distribution carry the sources of the libraries the native
# build links.
cat >"$apt_dir/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
LIST
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1
  -o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" -q update >/dev/null
(cd "$source_dir" && apt-get "${apt_options[@]}" -q source zlib libpng1.6 giflib >/dev/null)

# Each library is compiled file by file into a static archive; their own build systems would
# probe the host rather than the browser.
archive() {  # name, source folder, compiler flags, then the sources
  local name=$1 folder=$2 flags=$3
  shift 3
  local objects=()
  for source in "$@"; do
    local object=$prefix/obj/$name/${source%.c}.o
    mkdir -p "$(dirname "$object")"
    emcc -O2 $flags -I"$folder" -I"$prefix/include" -c "$folder/$source" -o "$object"
    objects+=("$object")
  done
  emar rcs "$prefix/lib/lib$name.a" "${objects[@]}"
}

zlib=$(echo "$source_dir"/zlib-*/)
archive z "$zlib" "-DHAVE_UNISTD_H -DHAVE_STDARG_H" adler32.c compress.c crc32.c deflate.c gzclose.c gzlib.c gzread.c gzwrite.c \
  infback.c inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c
cp "$zlib/zlib.h" "$zlib/zconf.h" "$prefix/include/"

png=$(echo "$source_dir"/libpng1.6-*/)
cp "$png/scripts/pnglibconf.h.prebuilt" "$png/pnglibconf.h"
archive png "$png" "" png.c pngerror.c pngget.c pngmem.c pngpread.c pngread.c pngrio.c pngrtran.c \
  pngrutil.c pngset.c pngtrans.c pngwio.c pngwrite.c pngwtran.c pngwutil.c
cp "$png/png.h" "$png/pngconf.h" "$png/pnglibconf.h" "$prefix/include/"

gif=$(echo "$source_dir"/giflib-*/)
archive gif "$gif" "" dgif_lib.c egif_lib.c gifalloc.c gif_err.c gif_font.c gif_hash.c \
  openbsd-reallocarray.c quantize.c
cp "$gif/gif_lib.h" "$prefix/include/"

touch "$prefix/.complete"
