#!/usr/bin/env bash
# Runs every benchmark program, then every measurement script, against the build folder given.
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
for program in "$build"/bin/bench_*; do
  echo "== $(basename "$program")"
  "$program"
done
for script in "$(dirname "$0")"/*.sh; do
  [ "$(basename "$script")" = run-all.sh ] && continue
  echo "== $(basename "$script")"
  bash "$script" "$build"
done
