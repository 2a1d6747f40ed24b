#!/usr/bin/env bash
# Times the 551-point sweep of the 38-node ladder as a whole process: the engine
# (tirenka_sweep_process) against ngspice's AC analysis of the exported netlist on the
# same points. Prints the mean wall time of each and the ratio.
# Usage: bench/engine_vs_ngspice.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-20}
engine="$build/bench/tirenka_sweep_process"
[ -x "$engine" ] || { echo "build the target tirenka_sweep_process in $build first" >&2; exit 2; }
command -v ngspice >/dev/null || { echo "ngspice is not installed" >&2; exit 2; }

deck=$(mktemp --suffix=.cir)
trap 'rm -f "$deck"' EXIT
# ngspice runs an analysis in batch mode only when asked for output: the analysis
# node's module and phase, as the plot takes them.
"$engine" --spice | sed 's/^\.end$/.print ac vm(38) vp(38)\n.end/' >"$deck"
# One run each first: both must succeed, and the warm-up keeps disk caches out of it.
"$engine" >/dev/null
ngspice -b "$deck" >/dev/null 2>&1

# Mean wall time and processor time (user + system) of a command over $runs runs, in
# microseconds. Processor time stays meaningful on a machine that others load too.
measure() {
    local TIMEFORMAT='%R %U %S' i
    { time for ((i = 0; i < runs; i++)); do "$@" >/dev/null 2>&1; done; } 2>&1 |
        awk -v n="$runs" '{ printf "%d %d", $1 * 1e6 / n, ($2 + $3) * 1e6 / n }'
}

read -r engine_wall engine_cpu <<<"$(measure "$engine")"
read -r ngspice_wall ngspice_cpu <<<"$(measure ngspice -b "$deck")"
echo "551-point sweep of a 38-node ladder, mean of $runs whole-process runs (wall / processor):"
echo "  engine : ${engine_wall} us / ${engine_cpu} us"
echo "  ngspice: ${ngspice_wall} us / ${ngspice_cpu} us"
awk -v ew="$engine_wall" -v ec="$engine_cpu" -v nw="$ngspice_wall" -v nc="$ngspice_cpu" \
    'BEGIN { printf "  engine is %.1f times faster (wall), %.1f times (processor)\n", nw / ew, nc / (ec > 0 ? ec : 1) }'
