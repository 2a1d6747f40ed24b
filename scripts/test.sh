#!/usr/bin/env bash
# Installs what is missing, builds Tirenka and runs every test, then the browser version
# in headless Chromium, then builds the library
# and the tests again with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# them there, and runs each fuzz target for a minute. Any failure, sanitizer report or
# fuzzer finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTIRENKA_TESTS=ON "${launcher[@]}" >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

# The browser version, built with emscripten and driven in headless Chromium against the
# batch tool's pictures and files.
scripts/web.sh build
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/page_test.mjs build-web/site build/tirenka-cli examples

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Unoptimised, with line tables only: the sanitizers find the same faults, and the
# build takes far less time.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O0" \
  -DTIRENKA_SANITIZE=ON -DTIRENKA_TESTS=ON -DTIRENKA_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ctest --output-on-failure -j"$jobs")

for target in circuit_file user_input number_text; do
  scripts/fuzz.sh "$target" "${TIRENKA_FUZZ_SECONDS:-60}" 2>&1 | grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)' || exit 1
done
echo "All tests passed, plain and under the sanitizers, and the fuzz targets found nothing."
