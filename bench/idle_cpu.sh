#!/usr/bin/env bash
# Processor time that tirenka uses while it sits idle on its first screen, as a share
# of one core (utime + stime of the whole process). Target: under 2%.
# Usage: bench/idle_cpu.sh [PROGRAM] [SECONDS]   (defaults: build/tirenka, 10)
# Runs in a private Xvfb display; exit status 1 when the share is over the target.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/tirenka}
seconds=${2:-10}
target_percent=2

[ -x "$program" ] || { echo "idle_cpu: no program at $program (build it first)" >&2; exit 2; }
program=$(realpath "$program")
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "idle_cpu: $tool is not installed" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
# Asks a process to end; kills it when it is still there after three seconds (the
# program may answer a close request with a question instead).
stop() {
  local pid=$1
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  if [ -n "$program_pid" ]; then stop "$program_pid"; fi
  if [ -n "$xvfb_pid" ]; then stop "$xvfb_pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes its display number to descriptor 3 once it accepts clients.
start_xvfb() {
  local number=$1
  : >"$work/ready"
  Xvfb ":$number" -screen 0 1920x1080x24 -nolisten tcp -noreset -displayfd 3 3>"$work/ready" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 300); do
    [ "$(cat "$work/ready")" = "$number" ] && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  return 1
}

display=""
for number in $(seq 91 190); do
  [ -e "/tmp/.X$number-lock" ] && continue
  if start_xvfb "$number"; then display=":$number"; break; fi
done
[ -n "$display" ] || { echo "idle_cpu: Xvfb could not be started" >&2; exit 2; }

(cd "$work" && DISPLAY=$display SDL_AUDIODRIVER=dummy exec "$program" >out.txt 2>err.txt) &
program_pid=$!
for _ in $(seq 300); do
  DISPLAY=$display xdotool search --onlyvisible --name '^Tirenka$' >/dev/null 2>&1 && break
  kill -0 "$program_pid" 2>/dev/null || { echo "idle_cpu: the program ended: $(cat "$work/err.txt")" >&2; exit 2; }
  sleep 0.1
done
sleep 2  # its first screen is drawn

# Fields 14 and 15 of /proc/PID/stat, counted after the command name in parentheses.
cpu_ticks() { sed 's/^.*) //' "/proc/$program_pid/stat" | awk '{print $12 + $13}'; }
ticks_before=$(cpu_ticks)
start=$(date +%s.%N)
sleep "$seconds"
ticks_after=$(cpu_ticks)
end=$(date +%s.%N)

awk -v ticks=$((ticks_after - ticks_before)) -v hz="$(getconf CLK_TCK)" -v start="$start" -v end="$end" \
    -v target="$target_percent" 'BEGIN {
  elapsed = end - start
  share = 100 * ticks / hz / elapsed
  printf "tirenka idle on its first screen for %.1f s: %.2f s of processor time, %.2f%% of one core (target under %d%%)\n",
         elapsed, ticks / hz, share, target
  exit share < target ? 0 : 1
}'
