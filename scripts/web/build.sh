#!/usr/bin/env bash
# Builds the browser version into build-web/site/: the libraries once (into the
# cache, scripts/web/toolchain.sh), the enciphered tables with the desktop
# build's tool, then the game with Debian's emscripten.
set -euo pipefail
cd "$(dirname "$0")/../.."

./scripts/deps.sh
# The tables are enciphered by the desktop build's tablecrypt, as for the desktop game.
mkdir -p build
if [ ! -f build/CMakeCache.txt ]; then
  gen=()
  command -v ninja >/dev/null 2>&1 && gen=(-G Ninja)
  cmake -S . -B build "${gen[@]}" -DCMAKE_BUILD_TYPE=Release >build/configure.log 2>&1 ||
    { cat build/configure.log >&2; exit 1; }
fi
echo "Building the tables ..." >&2
nice -n 19 cmake --build build --target tables -j 2 >build/tables.log 2>&1 ||
  { tail -n 40 build/tables.log >&2; exit 1; }

prefix="$(./scripts/web/toolchain.sh)"
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
mkdir -p build-web
# Optimised for speed: built for size, the download is 0.7 MB smaller but a
# frame takes two to three times as long.
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEARTHLINE_TESTS=OFF \
  -DHEARTHLINE_BENCH=OFF -DHEARTHLINE_WEB_PREFIX="$prefix" "${launcher[@]}" >build-web/configure.log 2>&1 ||
  { cat build-web/configure.log >&2; echo "Configuring build-web failed" >&2; exit 1; }
echo "Building build-web ..." >&2
if ! nice -n 19 cmake --build build-web --target hearthline_web -j "${HEARTHLINE_WEB_JOBS:-2}" ${HEARTHLINE_WEB_KEEP_GOING:+-k 0} >build-web/build.log 2>&1; then
  tail -n 60 build-web/build.log >&2
  echo "Building build-web failed (full log: build-web/build.log)" >&2
  exit 1
fi
echo "build-web/site: $(du -sh build-web/site | cut -f1) in all" >&2
