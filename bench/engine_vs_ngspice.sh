#!/usr/bin/env bash
# Times a 551-point sweep of the 38-node benchmark ladder as a whole process: the batch
# tool writing its results file (tirenka-cli results) against ngspice's AC analysis of
# the netlist the batch tool exports for the same circuit and points. Prints the mean
# wall and processor time of each and the ratio.
# Usage: bench/engine_vs_ngspice.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-20}
cli="$build/tirenka-cli"
ladder="$build/bench/tirenka_ladder_file"
timer="$build/bench/tirenka_process_timer"
for program in "$cli" "$ladder" "$timer"; do
    [ -x "$program" ] || { echo "build $program first" >&2; exit 2; }
done
command -v ngspice >/dev/null || { echo "ngspice is not installed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
circuit="$work/ladder.cir"
deck="$work/ladder.spice"
"$ladder" >"$circuit"
# The export prints the analysis node's decibels, module and phase, as the results
# file gives them.
"$cli" spice "$circuit" >"$deck"
# One run each first: both must succeed, and the warm-up keeps disk caches out of it.
[ "$("$cli" results "$circuit" | wc -l)" -eq 556 ] || { echo "the results file has not 551 points" >&2; exit 1; }
ngspice -b "$deck" >"$work/ngspice.out" 2>&1
grep -q "^550\s" "$work/ngspice.out" || { echo "ngspice did not print its 551 points" >&2; exit 1; }

# Mean wall time and processor time (user + system) of a command over $runs runs, in
# microseconds. Processor time stays meaningful on a machine that others load too.
measure() { "$timer" "$runs" "$@"; }

read -r cli_wall cli_cpu <<<"$(measure "$cli" results "$circuit")"
read -r ngspice_wall ngspice_cpu <<<"$(measure ngspice -b "$deck")"
echo "551-point sweep of the 38-node ladder, mean of $runs whole-process runs (wall / processor):"
echo "  tirenka-cli results: ${cli_wall} us / ${cli_cpu} us"
echo "  ngspice            : ${ngspice_wall} us / ${ngspice_cpu} us"
awk -v ew="$cli_wall" -v ec="$cli_cpu" -v nw="$ngspice_wall" -v nc="$ngspice_cpu" \
    'BEGIN { printf "  tirenka-cli is %.1f times faster (wall), %.1f times (processor)\n", nw / ew, nc / (ec > 0 ? ec : 1) }'
