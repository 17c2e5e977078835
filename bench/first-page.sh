#!/usr/bin/env bash
# Measures, under Xvfb, the time from starting the player to its first text page being visible on
# the screen, and the player's resident memory at that moment.
#
#   bench/first-page.sh [build folder] [script] [runs]
#
# Without a script it plays a page of its own: the demo's background picture and a line of
# Japanese text with its shadow, shown at once (no music, no transition).
#
# The first run waits until the screen has settled and keeps that picture; every run then polls
# the screen (every few milliseconds, the cost of one capture) until it shows exactly that picture.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
player=$build/bin/zunta
script=${2:-}
runs=${3:-5}

if [ -z "${FIRST_PAGE_INSIDE_XVFB:-}" ]; then
  export FIRST_PAGE_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 660x500x24 -noreset" "$0" "$build" "$script" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ZUNTA_WINDOWS_DIR=$work/windows
if [ -z "$script" ]; then
  mkdir -p "$work/novel"
  cp "$here/samples/demo/bg.jpg" "$work/novel/"
  printf '%s\r\n' '<Image Load:bg.jpg:>' '<Image Draw:0:0:640:480:0:0:>' \
    '<SetFontColor:255:255:255:>' '<SetShadowOffset:2:2:>' \
    'はじめのページです。クリックで次へ進みます。' | iconv -f UTF-8 -t CP932 >"$work/novel/top.txt"
  script=$work/novel/top.txt
fi

screen_hash() { xwd -root -silent 2>/dev/null | md5sum | cut -d' ' -f1; }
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
  while
    capture=$(now_ns)
    [ "$(screen_hash)" != "$reference" ]
  do
    if [ $(( $(now_ns) - start )) -gt 10000000000 ]; then
      echo "first-page: run $run did not show the first page within 10 s" >&2
      stop "$pid"
      exit 1
    fi
  done
  elapsed_ms=$(( ($(now_ns) - start) / 1000000 ))
  rss_kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  stop "$pid"
  seen_ms=$(( (capture - start) / 1000000 ))
  echo "run $run: first page after ${elapsed_ms} ms (the capture that saw it began at ${seen_ms} ms), resident ${rss_kb} kB"
  total_ms=$(( total_ms + elapsed_ms ))
  sleep 0.3
done
echo "mean: $(( total_ms / runs )) ms to the first page"
