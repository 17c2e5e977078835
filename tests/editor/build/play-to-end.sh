#!/usr/bin/env bash
# Runs a program on the X display and presses Down and Return over its window until it ends:
# that turns every page, accepts the text input dialog and takes the first choice.
#   play-to-end.sh PROGRAM [ARGUMENTS...]
# Fails when the program is still running after 120 s or ends with an error.
set -u
"$@" &
pid=$!
sleep 1
xdotool mousemove 320 240
deadline=$((SECONDS + 120))
while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
  xdotool key Down 2>/dev/null
  sleep 0.15
  xdotool key Return 2>/dev/null
  sleep 0.15
done
if kill -0 "$pid" 2>/dev/null; then
  echo "play-to-end: still running after 120 s" >&2
  kill "$pid"
  wait "$pid"
  exit 1
fi
wait "$pid"
