#!/usr/bin/env bash
# Builds, once, every library the browser build links, from Debian's source
# packages and with Debian's emscripten, into a cache folder outside the tree
# (HEARTHLINE_WEB_CACHE, default ~/.cache/hearthline-web). Nothing is fetched
# but from the package archive. Prints the cache's prefix folder at the end.
set -euo pipefail

CACHE="${HEARTHLINE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/hearthline-web}"
SRC="$CACHE/src"
BUILD="$CACHE/build"
PREFIX="$CACHE/prefix"
JOBS="${HEARTHLINE_WEB_JOBS:-2}"
mkdir -p "$SRC" "$BUILD" "$PREFIX/include" "$PREFIX/lib"

say() { echo "web toolchain: $*" >&2; }

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

# The compiler, the browser the tests drive, the font subsetter and apt-get source.
PACKAGES=(emscripten chromium python3-fonttools dpkg-dev nlohmann-json3-dev libcli11-dev
  libspdlog-dev libfmt-dev fonts-noto-cjk tcl)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# emscripten's JavaScript passes need Debian's node modules, which a Node.js
# installed from elsewhere does not look in.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# apt-get source needs a deb-src entry; the main suites only, since the security
# suite's source files are not always there in step with its binaries.
DEB_SRC=/etc/apt/sources.list.d/hearthline-src.sources
if ! grep -rqs "^Types: deb-src" /etc/apt/sources.list.d/ && ! grep -qs "^deb-src" /etc/apt/sources.list; then
  say "adding a deb-src entry ($DEB_SRC)"
  $SUDO tee "$DEB_SRC" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $SUDO apt-get update -qq
fi

# Unpacks a source package once; prints its folder.
source_dir() {
  local pkg="$1" dir
  dir="$(find "$SRC" -maxdepth 1 -type d -name "$pkg-[0-9]*" | head -n 1)"
  if [ -z "$dir" ]; then
    say "fetching the source package $pkg"
    (cd "$SRC" && apt-get source -qq --download-only "$pkg" >/dev/null 2>&1)
    local dsc
    dsc="$(find "$SRC" -maxdepth 1 -name "${pkg}_*.dsc" | head -n 1)"
    if [ -n "$dsc" ]; then
      # With Debian's patches (its security fixes among them); apt-get source has
      # checked the files against the archive's signed index.
      (cd "$SRC" && dpkg-source -x "$(basename "$dsc")" >"$SRC/$pkg.unpack.log" 2>&1)
    else  # some packages come as a bare original tarball
      local orig
      orig="$(find "$SRC" -maxdepth 1 -name "${pkg}_*.orig.tar.*" ! -name "*.asc" | head -n 1)"
      mkdir -p "$SRC/$pkg-src" && tar -xf "$orig" -C "$SRC/$pkg-src" --strip-components=1
      mv "$SRC/$pkg-src" "$SRC/$pkg-$(basename "$orig" | sed -E "s/^${pkg}_([^.]+(\.[0-9]+)*).*/\1/")"
    fi
    dir="$(find "$SRC" -maxdepth 1 -type d -name "$pkg-[0-9]*" | head -n 1)"
  fi
  [ -n "$dir" ] || { say "cannot unpack the source package $pkg"; exit 1; }
  echo "$dir"
}

# One CMake library into the prefix, unless its stamp says it is there.
cmake_lib() {
  local name="$1" pkg="$2"
  shift 2
  [ -f "$PREFIX/.$name.done" ] && return 0
  local dir
  dir="$(source_dir "$pkg")"
  say "building $name from $(basename "$dir")"
  rm -rf "${BUILD:?}/$name"
  if ! nice -n 19 emcmake cmake -S "$dir" -B "$BUILD/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$BUILD/$name.log" 2>&1 ||
    ! nice -n 19 cmake --build "$BUILD/$name" -j "$JOBS" >>"$BUILD/$name.log" 2>&1 ||
    ! cmake --install "$BUILD/$name" >>"$BUILD/$name.log" 2>&1; then
    tail -n 40 "$BUILD/$name.log" >&2
    say "building $name failed (log: $BUILD/$name.log)"
    exit 1
  fi
  touch "$PREFIX/.$name.done"
}

# zlib: Debian's tarball lacks the files its CMake list names for Windows, so
# the library's sources are compiled directly.
if [ ! -f "$PREFIX/.zlib.done" ]; then
  dir="$(source_dir zlib)"
  say "building zlib from $(basename "$dir")"
  mkdir -p "$BUILD/zlib"
  (cd "$BUILD/zlib" && for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback \
    inffast inflate inftrees trees uncompr zutil; do
    nice -n 19 emcc -O2 -DHAVE_UNISTD_H -I"$dir" -c "$dir/$f.c" -o "$f.o" || exit 1
  done && emar rcs "$PREFIX/lib/libz.a" ./*.o && cp "$dir/zlib.h" "$dir/zconf.h" "$PREFIX/include/") ||
    { say "building zlib failed"; exit 1; }
  touch "$PREFIX/.zlib.done"
fi
cmake_lib libpng libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
  -DZLIB_ROOT="$PREFIX"
cmake_lib freetype freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON
cmake_lib harfbuzz harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
  -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
cmake_lib sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_lib sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
cmake_lib sdl2_image libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=OFF \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
cmake_lib sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF

# SQLite: the amalgamation is generated from the full source with the host's
# compiler and tclsh, then compiled once for the browser: single-threaded, no
# extension loading, and no write-ahead log, whose shared-memory index the
# browser's file system cannot share (the store keeps a rollback journal).
if [ ! -f "$PREFIX/.sqlite.done" ]; then
  dir="$(source_dir sqlite3)"
  say "building sqlite from $(basename "$dir")"
  mkdir -p "$BUILD/sqlite"
  (cd "$BUILD/sqlite" && { [ -f sqlite3.c ] || { "$dir/configure" >configure.log 2>&1 &&
    nice -n 19 make sqlite3.c >amalgamation.log 2>&1; }; } &&
    nice -n 19 emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_OMIT_WAL \
      -c sqlite3.c -o sqlite3.o && emar rcs "$PREFIX/lib/libsqlite3.a" sqlite3.o &&
    cp sqlite3.h sqlite3ext.h "$PREFIX/include/") || { say "building sqlite failed ($BUILD/sqlite)"; exit 1; }
  touch "$PREFIX/.sqlite.done"
fi

# OpenSSL's libcrypto (the tables' cipher and Base64): C only, no threads,
# sockets or engines, which the browser lacks.
if [ ! -f "$PREFIX/.openssl.done" ]; then
  dir="$(source_dir openssl)"
  say "building libcrypto from $(basename "$dir") (a few minutes)"
  (cd "$dir" && { [ -f Makefile ] || CC=emcc AR=emar RANLIB=emranlib ./Configure linux-generic32 no-asm \
    no-threads no-shared no-dso no-engine no-afalgeng no-async no-sock no-tests no-ui-console \
    no-secure-memory --prefix="$PREFIX" -O2 >"$BUILD/openssl-configure.log" 2>&1; } &&
    nice -n 19 make -j "$JOBS" build_generated libcrypto.a >"$BUILD/openssl.log" 2>&1 &&
    cp libcrypto.a "$PREFIX/lib/" && rm -rf "$PREFIX/include/openssl" &&
    cp -r include/openssl "$PREFIX/include/") || { say "building libcrypto failed ($BUILD/openssl.log)"; exit 1; }
  touch "$PREFIX/.openssl.done"
fi

# Header-only libraries come from the Debian -dev packages as they are.
for h in nlohmann CLI spdlog fmt; do
  [ -d "$PREFIX/include/$h" ] || cp -r "/usr/include/$h" "$PREFIX/include/"
done

echo "$PREFIX"
