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

. "$here/bench/lib/screen.sh"
inside_xvfb 800x600 "$0" "$build" "$runs"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config
editor=$build/bin/zuntaedit

reference=$(settled_screen start-dialog "$editor")

total_ms=0
for run in $(seq 1 "$runs"); do
  start_until_shown "start-dialog: run $run" "$reference" "$editor"
  stop "$shown_pid"
  echo "run $run: start dialog shown after ${shown_ms} ms"
  total_ms=$((total_ms + shown_ms))
  sleep 0.3
done
echo "mean: $((total_ms / runs)) ms to the start dialog"
