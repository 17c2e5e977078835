#!/usr/bin/env bash
# Measures, under Xvfb, how the player paces the frames of a transition started by a click: the
# time from the click to the first changed frame, and the longest and mean gap between the frames
# of the diagonal sweep (transition 2, the one whose steps are shorter than a 60 Hz frame), from
# the X server's damage reports (bench/frame_probe.cpp).
#
#   bench/frame-pacing.sh [build folder] [rounds]
#
# Each round starts the player afresh, waits until its first page has settled, clicks it, and
# records the frames until the window stays still. Medians and maxima over the rounds are
# reported; a 60 Hz display asks for both the first frame and every gap within 16.7 ms. With
# FRAME_PACING_COMPARE naming another player program (an older build, say), it is measured too,
# in the same rounds.
#
# Every process of the measurement competes with the rest of the machine for the processor: on a
# machine busy with other work, gaps of a whole scheduling period appear that are not the
# player's. Measure on an otherwise idle machine (or under chrt -f, where that helps).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench/lib/screen.sh"
player_on_screen "$0" "$@"

cp "$here/samples/demo/bg.jpg" "$here/samples/demo/night.gif" "$work/"
printf '%s\r\n' '<Image Load:bg.jpg:>' '<Image Draw:0:0:640:480:0:0:>' '<Image Update:0:>' \
  '<Wait Mouse>' '<Image Load:night.gif:>' '<Image Draw:0:0:640:480:0:0:>' '<Image Update:2:>' \
  '<Wait Mouse>' |
  iconv -f UTF-8 -t CP932 >"$work/top.txt"

players=("$build/bin/zunta")
names=("player")
if [ -n "${FRAME_PACING_COMPARE:-}" ]; then
  players+=("$FRAME_PACING_COMPARE")
  names+=("compared")
fi

for round in $(seq 1 "$rounds"); do
  for i in "${!players[@]}"; do
    "${players[$i]}" "$work/top.txt" 2>/dev/null &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    sleep 1
    if ! figures=$("$build/bin/frame_probe" "$window" 300); then
      stop "$pid"
      echo "frame-pacing: ${names[$i]} did not change its window after the click" >&2
      exit 1
    fi
    echo "$i $figures" >>"$work/results"
    stop "$pid"
  done
done

# Median and maximum of a column of numbers.
summary() { sort -n | awk '{ v[NR] = $1 } END { printf "%.1f %.1f\n", v[int((NR + 1) / 2)], v[NR] }'; }
printf 'transition 2 after a click, %s rounds: median (max)\n' "$rounds"
printf '%-10s %22s %10s %22s %20s\n' case "first changed frame, ms" frames "longest gap, ms" "mean gap, ms"
for i in "${!players[@]}"; do
  line=$(printf '%-10s' "${names[$i]}")
  for column in 2 3 4 5; do
    read -r median max < <(awk -v i="$i" -v c="$column" '$1 == i { print $c }' "$work/results" | summary)
    line+=$(printf ' %14s (%5s)' "$median" "$max")
  done
  echo "$line"
done
