#!/usr/bin/env bash
# Measures the processor time that the real player uses while a text line waits for a click:
# the player runs headless on a one-line script, and its user and system time is read from /proc
# over a few seconds once it has settled into the wait. Target: under 0.5 % of one core.
#
#   bench/wait-cpu.sh [build folder] [seconds]
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
seconds=${2:-5}
player=$build/bin/zunta

work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/windows"
printf 'クリックを待っています\r\n' | iconv -f UTF-8 -t CP932 > "$work/top.txt"

# The process's user plus system time, in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ZUNTA_WINDOWS_DIR=$work/windows \
  "$player" "$work/top.txt" 2>/dev/null &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
  echo "wait-cpu: the player ended instead of waiting" >&2
  exit 1
fi
before=$(ticks "$pid")
sleep "$seconds"
after=$(ticks "$pid")
hz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN {
  printf "player waiting for a click: %.3f %% of one core over %d s (%d ticks of 1/%d s)\n",
         100 * t / hz / s, s, t, hz
}'
