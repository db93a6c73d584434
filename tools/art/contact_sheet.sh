#!/usr/bin/env bash
# Draws review sheets of every picture under assets/ into build/art/ (portraits,
# buildings, icons, ui), a strip of the celebration frames and composed mock screens.
# usage: tools/art/contact_sheet.sh [OUTDIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${1:-$root/build/art}"
mkdir -p "$out"
bin="$out/contact_sheet"
cc -O2 -o "$bin" "$here/contact_sheet.c" $(sdl2-config --cflags) -lSDL2_image $(sdl2-config --libs)

sheet() { # name cell columns files...
  local name="$1" cell="$2" cols="$3"; shift 3
  [ "$#" -gt 0 ] || return 0
  "$bin" "$out/$name.png" "$cell" "$cols" "$@"
  echo "$out/$name.png ($# pictures)"
}
cd "$root/assets"
pics() { find "$@" -type f \( -name '*.svg' -o -name '*.png' \) 2>/dev/null | LC_ALL=C sort -V; }
sheet portraits_nan 96 10 $(pics touxiang/nan)
sheet portraits_nv 96 10 $(pics touxiang/nv)
sheet buildings 160 6 $(pics changjing)
sheet icons 96 10 $(pics icons family guide icon)
sheet ui 200 5 $(pics ui)

# Animation frames (fails when a frame does not cover the canvas) and composed screens.
cc -O2 -o "$out/gif_strip" "$here/gif_strip.c" $(sdl2-config --cflags) -lSDL2_image $(sdl2-config --libs)
"$out/gif_strip" "$root/assets/cd.gif" "$out/celebration.png" 3
cc -O2 -o "$out/mockup" "$here/mockup.c" $(sdl2-config --cflags) -lSDL2_image -lSDL2_ttf $(sdl2-config --libs)
"$out/mockup" "$root/assets" "$out/mockup_"
