#!/usr/bin/env bash
# Under Xvfb with a window manager that frames its windows (openbox): two round trips through
# full screen (Alt+Enter twice, twice) bring the play window back exactly where it stood, and the
# message of a script error on the very first line opens centred over the play window.
#   window-placement.sh BIN_FOLDER SOURCE_FOLDER
set -euo pipefail

bin=$1
source=$2
source "$source/tools/inside-xvfb.sh"
inside_xvfb 1024x768 "$0" "$@"

work=$(mktemp -d)
export ZUNTA_WINDOWS_DIR=$work/windows SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
openbox --config-file /dev/null >/dev/null 2>&1 &
manager=$!
player=
trap 'kill $player $manager 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "window-placement: $*" >&2
  exit 1
}

# "X Y W H" of a window's client area on the screen.
geometry() {
  xdotool getwindowgeometry --shell "$1" | awk -F= '
    $1 == "X" { x = $2 } $1 == "Y" { y = $2 } $1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 }
    END { print x, y, w, h }'
}

# Waits up to 5 s for the window's geometry to differ from the one given, and prints it.
await_geometry() {
  local window=$1 expected=$2 now
  for _ in $(seq 1 100); do
    now=$(geometry "$window")
    [ "$now" != "$expected" ] && break
    sleep 0.05
  done
  echo "$now"
}

# The manager announces itself on the root window once it manages windows.
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

"$bin/zunta" "$source/samples/demo/top.txt" 2>/dev/null &
player=$!
window=$(xdotool search --sync --onlyvisible --pid "$player" | head -1)
sleep 0.5
before=$(geometry "$window")
for trip in 1 2; do
  xdotool key --window "$window" alt+Return
  covered=$(await_geometry "$window" "$before")
  [ "$covered" = "0 0 1024 768" ] || fail "round trip $trip: full screen shows $covered"
  xdotool key --window "$window" alt+Return
  await_geometry "$window" "$covered" >/dev/null
  sleep 0.3
  back=$(geometry "$window")
  [ "$back" = "$before" ] || fail "round trip $trip: the window stood at $before and came back at $back"
done
kill "$player"
wait "$player" 2>/dev/null || true
echo "window-placement: two round trips through full screen left the window at $before"

mkdir -p "$work/novel"
printf '%s\r\n' '<Image Load:missing.bmp:>' >"$work/novel/top.txt"
"$bin/zunta" "$work/novel/top.txt" 2>/dev/null &
player=$!
box=
window=
for _ in $(seq 1 100); do
  for shown in $(xdotool search --onlyvisible --pid "$player" 2>/dev/null || true); do
    case "$(xdotool getwindowname "$shown")" in
      *エラー*) box=$shown ;;
      *) window=$shown ;;
    esac
  done
  [ -n "$box" ] && [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$box" ] || fail "no message box for the script error"
sleep 0.3
read -r wx wy ww wh < <(geometry "$window")
read -r bx by bw bh < <(geometry "$box")
# Within a title bar: the box is centred with its frame, the window measured without.
dx=$(((bx + bw / 2) - (wx + ww / 2)))
dy=$(((by + bh / 2) - (wy + wh / 2)))
[ "${dx#-}" -le 32 ] && [ "${dy#-}" -le 32 ] ||
  fail "the error box ($bx $by $bw $bh) is not centred over the window ($wx $wy $ww $wh)"
echo "window-placement: the error box is centred over the window"
