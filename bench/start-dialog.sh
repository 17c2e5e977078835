#!/usr/bin/env bash
# Measures, under Xvfb, the time from starting the editor to its start dialog being visible on the
# screen (the target is 0.3 s).
#
#   bench/start-dialog.sh [build folder] [runs]
#
# The editor runs with settings of its own (no last project). The first run waits until the
# screen has settled and keeps that picture; every run then polls the screen until it shows
# exactly that picture.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
runs=${2:-5}

if [ -z "${START_DIALOG_INSIDE_XVFB:-}" ]; then
  export START_DIALOG_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 800x600x24 -noreset" "$0" "$build" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config
editor=$build/bin/zuntaedit

screen_hash() { xwd -root -silent 2>/dev/null | md5sum | cut -d' ' -f1; }
now_ns() { date +%s%N; }

blank=$(screen_hash)
"$editor" 2>/dev/null &
pid=$!
sleep 3
reference=$(screen_hash)
kill "$pid"
wait "$pid" 2>/dev/null || true
if [ "$reference" = "$blank" ]; then
  echo "start-dialog: the editor showed nothing" >&2
  exit 1
fi

total_ms=0
for run in $(seq 1 "$runs"); do
  start=$(now_ns)
  "$editor" 2>/dev/null &
  pid=$!
  until [ "$(screen_hash)" = "$reference" ]; do
    if [ $(($(now_ns) - start)) -gt 10000000000 ]; then
      echo "start-dialog: run $run showed no dialog within 10 s" >&2
      kill "$pid"
      exit 1
    fi
  done
  elapsed_ms=$((($(now_ns) - start) / 1000000))
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "run $run: start dialog shown after ${elapsed_ms} ms"
  total_ms=$((total_ms + elapsed_ms))
  sleep 0.3
done
echo "mean: $((total_ms / runs)) ms to the start dialog"
