#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer
# included) into build-fuzz/ and runs one of them for as long as asked. Any crash, hang,
# leak, sanitizer report or broken property ends the run with a failure; the input that
# caused it is kept in build-fuzz/findings/.
# With "coverage" in place of the seconds, it builds the target with coverage mapping
# into build-fuzz-cov/ instead, runs it once over the corpus and the seeds, and reports
# the lines of src/ they reach (llvm-cov).
# Usage: scripts/fuzz.sh circuit_file|user_input|number_text SECONDS|coverage
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh circuit_file|user_input|number_text SECONDS|coverage}
seconds=${2:?usage: scripts/fuzz.sh TARGET SECONDS|coverage}
case "$target" in
  circuit_file) seeds=(tests/fuzz/corpus/circuit_file tests/fixtures/cli tests/fixtures/files tests/fixtures/shell)
                extra=(-dict=tests/fuzz/circuit_file.dict -max_len=4096) ;;
  user_input)   seeds=(tests/fuzz/corpus/user_input); extra=(-max_len=600) ;;
  number_text)  seeds=(tests/fuzz/corpus/number_text); extra=(-max_len=64) ;;
  *) echo "unknown target: $target" >&2; exit 2 ;;
esac

build() {  # build folder, extra cmake arguments
  local folder=$1
  shift
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DTIRENKA_FUZZ=ON -DTIRENKA_TESTS=OFF -DTIRENKA_BENCH=OFF "${launcher[@]}" "$@" >/dev/null
  cmake --build "$folder" -j"$(nproc)" --target "fuzz_$target"
}

# The corpus grows in build-fuzz; the seeds in the repository are only read.
corpus=build-fuzz/corpus/$target
findings=build-fuzz/findings
mkdir -p "$corpus" "$findings"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:${UBSAN_OPTIONS:-}

if [ "$seconds" = coverage ]; then
  mapping=(-fprofile-instr-generate -fcoverage-mapping)
  build build-fuzz-cov -DCMAKE_CXX_FLAGS="${mapping[*]}" -DCMAKE_EXE_LINKER_FLAGS="${mapping[0]}"
  profile=build-fuzz-cov/$target
  LLVM_PROFILE_FILE="$profile.profraw" "build-fuzz-cov/tests/fuzz/fuzz_$target" -runs=0 -close_fd_mask=1 \
    "$corpus" "${seeds[@]}" "${extra[@]}" 2>/dev/null
  llvm-profdata merge -sparse "$profile.profraw" -o "$profile.profdata"
  llvm-cov report "build-fuzz-cov/tests/fuzz/fuzz_$target" -instr-profile="$profile.profdata" \
    -ignore-filename-regex='(^/usr/|/tests/|/build-fuzz-cov/)'
  exit 0
fi

build build-fuzz
"build-fuzz/tests/fuzz/fuzz_$target" "$corpus" "${seeds[@]}" "${extra[@]}" \
  -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$findings/$target-" -close_fd_mask=1
