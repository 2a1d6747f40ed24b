#!/usr/bin/env bash
# Installs what is missing, builds Tirenka and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTIRENKA_TESTS=OFF -DTIRENKA_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target tirenka tirenka-cli
exec build/tirenka "$@"
