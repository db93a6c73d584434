#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, once.
# Another package install holding the package lock is waited for, not failed on.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  fonts-noto-cjk fontconfig
  nlohmann-json3-dev libssl-dev openssl libsqlite3-dev libcli11-dev libspdlog-dev libunibreak-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth vorbis-tools
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
# How long to wait for another install, and how often to look (seconds).
wait_total="${HL_LOCK_WAIT:-1800}"
wait_step="${HL_LOCK_POLL:-5}"

# apt-get that waits while another package manager holds its lock.
apt_waiting() {
  local waited=0 out status
  while true; do
    status=0
    out="$($SUDO apt-get "$@" 2>&1)" || status=$?
    if [ "$status" -eq 0 ]; then
      [ -n "$out" ] && printf '%s\n' "$out"
      return 0
    fi
    if ! grep -qiE 'could not get lock|unable to acquire the dpkg|is another process using it|held by process' <<<"$out"; then
      printf '%s\n' "$out" >&2
      return "$status"
    fi
    if [ "$waited" -ge "$wait_total" ]; then
      printf '%s\n' "$out" >&2
      echo "Another package install still holds the package lock after ${waited}s; try again once it has finished" >&2
      return "$status"
    fi
    [ "$waited" -eq 0 ] && echo "Another package install holds the package lock; waiting for it to finish ..." >&2
    sleep "$wait_step"
    waited=$((waited + wait_step))
  done
}

apt_waiting update -qq
apt_waiting install -y -qq --no-install-recommends "${missing[@]}"
