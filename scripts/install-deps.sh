#!/usr/bin/env bash
# Installs the Debian packages Tirenka needs, when they are missing.
# Usage: scripts/install-deps.sh run|web|test
set -euo pipefail
kind=${1:-run}

# hershey-fonts-data ships font 3's futural.jhf; libhersheyfont-dev is the reference the
# tests hold our .jhf reader to.
# libeigen3-dev (header-only) gives the pole-zero analysis its QZ step, in every build.
packages=(build-essential cmake pkg-config libsdl2-dev libpng-dev hershey-fonts-data console-setup-linux
          libeigen3-dev)
# The browser version: emscripten (whose JavaScript optimizer needs acorn) and Node.js.
if [ "$kind" = web ] || [ "$kind" = test ]; then
  packages+=(emscripten node-acorn python3)
  command -v node >/dev/null || packages+=(nodejs)
fi
if [ "$kind" = test ]; then
  packages+=(googletest libgtest-dev libbenchmark-dev ngspice xvfb xdotool x11-apps imagemagick ccache
             clang libclang-rt-dev llvm libhersheyfont-dev chromium)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
if ! "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"; then
  "${sudo_cmd[@]}" apt-get update || true
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}" || {
    echo "note: could not install ${missing[*]}; install them by hand and run again" >&2
    exit 1
  }
fi
