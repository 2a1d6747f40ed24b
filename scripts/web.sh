#!/usr/bin/env bash
# The browser version: builds it into build-web/ (emscripten) and serves it on
# http://127.0.0.1:8080/, on the loopback address only.
# Usage: scripts/web.sh [build]    ("build" only builds)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
# emscripten's JavaScript optimizer needs Debian's acorn.
export NODE_PATH=/usr/share/nodejs
out=build-web
mkdir -p "$out"

# Font 0 is made from Debian's console font by a native tool, as in the native build.
if [[ ! -f "$out/font_bitmap_8x8.cpp" || src/platform/tools/make_font8x8.cpp -nt "$out/font_bitmap_8x8.cpp" ]]; then
    g++ -std=c++20 -O2 -Isrc src/platform/tools/make_font8x8.cpp src/core/codepage860.cpp -lz -o "$out/make_font8x8"
    "$out/make_font8x8" /usr/share/consolefonts/Lat15-VGA8.psf.gz "$out/font_bitmap_8x8.cpp"
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
emcmake cmake -S . -B "$out/cmake" -DCMAKE_BUILD_TYPE=Release -DTIRENKA_TESTS=OFF -DTIRENKA_BENCH=OFF "${launcher[@]}" \
    -DTIRENKA_FONT8X8_SOURCE="$PWD/$out/font_bitmap_8x8.cpp" >/dev/null
cmake --build "$out/cmake" -j2
mkdir -p "$out/site"
cp "$out/cmake/tirenka.js" "$out/cmake/tirenka.wasm" "$out/site/"
cp web/*.html web/*.js "$out/site/"
echo "built $out/site: $(du -sh "$out/site" | cut -f1)"

[[ "${1:-}" == build ]] && exit 0
echo "serving http://127.0.0.1:8080/"
exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$out/site"
