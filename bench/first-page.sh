#!/usr/bin/env bash
# Measures, under Xvfb, the time from starting the player to its first text page being visible on
# the screen, and the player's resident memory at that moment.
#
#   bench/first-page.sh [player] [script] [runs]
#
# The first run waits until the screen has settled and keeps that picture; every run then polls
# the screen (about every 30 ms, the cost of one capture) until it shows exactly that picture.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
player=${1:-$here/build-pres/bin/zunta}
script=${2:-$here/samples/demo/top.txt}
runs=${3:-5}

if [ -z "${FIRST_PAGE_INSIDE_XVFB:-}" ]; then
  export FIRST_PAGE_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 660x500x24 -noreset" "$0" "$player" "$script" "$runs"
fi

windows=$(mktemp -d)
trap 'rm -rf "$windows"' EXIT
export ZUNTA_WINDOWS_DIR=$windows

screen_hash() { import -silent -window root rgb:- | md5sum | cut -d' ' -f1; }
now_ns() { date +%s%N; }

stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

blank=$(screen_hash)
"$player" "$script" 2>/dev/null &
pid=$!
sleep 3
reference=$(screen_hash)
stop "$pid"
if [ "$reference" = "$blank" ]; then
  echo "first-page: the player showed nothing" >&2
  exit 1
fi

total_ms=0
for run in $(seq 1 "$runs"); do
  start=$(now_ns)
  "$player" "$script" 2>/dev/null &
  pid=$!
  while [ "$(screen_hash)" != "$reference" ]; do
    if [ $(( $(now_ns) - start )) -gt 10000000000 ]; then
      echo "first-page: run $run did not show the first page within 10 s" >&2
      stop "$pid"
      exit 1
    fi
  done
  elapsed_ms=$(( ($(now_ns) - start) / 1000000 ))
  rss_kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  stop "$pid"
  echo "run $run: first page after ${elapsed_ms} ms, resident ${rss_kb} kB"
  total_ms=$(( total_ms + elapsed_ms ))
  sleep 0.3
done
echo "mean: $(( total_ms / runs )) ms to the first page"
