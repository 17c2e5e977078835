# Timing a program until a picture stands on the screen, under Xvfb. Sourced by the measurements.

. "$here/tools/inside-xvfb.sh"

# player_on_screen SCRIPT [BUILD FOLDER] [ROUNDS]: the set-up of a measurement of the player on a
# 660 x 500 screen: runs the script under an Xvfb of its own (see inside_xvfb), then sets build
# (default: the build folder beside bench/) and rounds (default 9), and makes a work folder,
# removed on exit, that holds the player's window records; sound goes nowhere unless asked for.
player_on_screen() {
  local script=$1
  build=$(cd "${2:-$here/build}" && pwd)
  rounds=${3:-9}
  inside_xvfb 660x500 "$script" "$build" "$rounds"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export ZUNTA_WINDOWS_DIR=$work/windows
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
}

screen_hash() { xwd -root -silent 2>/dev/null | md5sum | cut -d' ' -f1; }
now_ns() { date +%s%N; }

stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# settled_screen NAME COMMAND...: runs the command for 3 s and prints the hash of the screen it
# left then; fails, saying so under NAME, when the screen did not change.
settled_screen() {
  local name=$1
  shift
  local blank reference pid
  blank=$(screen_hash)
  "$@" 2>/dev/null &
  pid=$!
  sleep 3
  reference=$(screen_hash)
  stop "$pid"
  if [ "$reference" = "$blank" ]; then
    echo "$name: the program showed nothing" >&2
    return 1
  fi
  echo "$reference"
}

# wait_for_screen REFERENCE START PID: polls the screen until it shows REFERENCE and sets seen_ns
# to the time the capture that saw it began. Stops PID and fails 10 s after START.
wait_for_screen() {
  while
    seen_ns=$(now_ns)
    [ "$(screen_hash)" != "$1" ]
  do
    if [ $(($(now_ns) - $2)) -gt 10000000000 ]; then
      stop "$3"
      return 1
    fi
  done
}

# start_until_shown LABEL REFERENCE COMMAND...: starts the command and waits until the screen shows
# the reference picture; sets shown_ms (milliseconds from the start) and shown_pid (the program,
# still running, for the caller to look at and stop). Ends the measurement, naming LABEL, when the
# picture does not come within 10 s.
start_until_shown() {
  local label=$1 reference=$2 start
  shift 2
  start=$(now_ns)
  "$@" 2>/dev/null &
  shown_pid=$!
  if ! wait_for_screen "$reference" "$start" "$shown_pid"; then
    echo "$label: the expected screen did not come within 10 s" >&2
    exit 1
  fi
  shown_ms=$(((seen_ns - start) / 1000000))
}

# Median and minimum of a column of whole numbers.
median_and_minimum() { sort -n | awk '{ v[NR] = $1 } END { printf "%d %d\n", v[int((NR + 1) / 2)], v[1] }'; }
