#!/usr/bin/env bash
# Presses Down and Return over a program's window on the X display until it ends: that turns
# every page, accepts the text input dialog and takes the first choice.
#   play-to-end.sh PROGRAM [ARGUMENTS...]   starts the program itself
#   play-to-end.sh --pid PID                drives a program already started
# Fails when the program is still running after 120 s, or when a program it started ends with
# an error.
set -u
if [ "$1" = "--pid" ]; then
  pid=$2
  started=
else
  "$@" &
  pid=$!
  started=1
fi
xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1
xdotool mousemove 320 240
deadline=$((SECONDS + 120))
while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
  # Without a window manager nothing moves the focus: give it to the program's newest window,
  # which is a choice or input dialog whenever one is open, also one shown before the first page.
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -1)
  [ -n "$window" ] && xdotool windowfocus "$window" 2>/dev/null
  xdotool key Down 2>/dev/null
  sleep 0.15
  xdotool key Return 2>/dev/null
  sleep 0.15
done
if kill -0 "$pid" 2>/dev/null; then
  echo "play-to-end: still running after 120 s" >&2
  kill "$pid"
  exit 1
fi
if [ -n "$started" ]; then
  wait "$pid"
fi
