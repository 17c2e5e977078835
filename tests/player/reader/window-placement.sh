#!/usr/bin/env bash
# Under Xvfb with a window manager (openbox): two round trips through full screen (Alt+Enter
# twice, twice) leave the player window where it was, and a script error's message box opens
# centred over the play window, also when the error comes before the window manager has placed it.
#   window-placement.sh BIN_FOLDER
set -euo pipefail

bin=$1
if [ -z "${PLACEMENT_INSIDE_XVFB:-}" ]; then
  export PLACEMENT_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$@"
fi

work=$(mktemp -d)
openbox >/dev/null 2>&1 &
manager=$!
sleep 1
trap 'kill "$manager" 2>/dev/null; rm -rf "$work"' EXIT
export ZUNTA_WINDOWS_DIR=$work/windows SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM

fail() {
  echo "window-placement: $*" >&2
  cat "$work/player.err" >&2 2>/dev/null || true
  exit 1
}

# The first visible window that xdotool search finds with the arguments, once there is one.
window_found() {
  local deadline=$((SECONDS + 30)) found=""
  while [ -z "$found" ] && [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.5
    found=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -1 || true)
  done
  [ -n "$found" ] || fail "no window for $*"
  echo "$found"
}

# "x y width height" of a window's client area on the screen.
placement() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                          /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

mkdir -p "$work/novel" "$work/broken"
printf '待っています\r\n<Jump to:5000:>\r\n' >"$work/novel/top.txt"
"$bin/zunta" --root "$work/novel" top.txt 2>>"$work/player.err" &
player=$!
window=$(window_found --class zunta)
sleep 1
before=$(placement "$window")
for trip in 1 2; do
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  xdotool key alt+Return
  sleep 1.5
  [ "$(placement "$window")" = "0 0 1024 768" ] || fail "Alt+Enter did not go full screen"
  xdotool key alt+Return
  sleep 1.5
done
after=$(placement "$window")
kill "$player"
[ "$before" = "$after" ] || fail "the window moved from ($before) to ($after)"

printf '<SetFlag:100:1:>\r\n' >"$work/broken/top.txt"
"$bin/zunta" --root "$work/broken" top.txt 2>>"$work/player.err" &
player=$!
box=$(window_found --name "ZUNTA - ")
sleep 1
window=$(xdotool search --onlyvisible --class zunta | grep -v "^$box\$" | head -1)
read -r wx wy ww wh <<<"$(placement "$window")"
read -r bx by bw bh <<<"$(placement "$box")"
kill "$player"
[ "$box" != "$window" ] || fail "no message box over the play window"
dx=$(((bx + bw / 2) - (wx + ww / 2)))
dy=$(((by + bh / 2) - (wy + wh / 2)))
# The box's own caption puts its client area a little below the centre.
[ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 32 ] ||
  fail "the message box ($bx $by $bw $bh) is not centred over the window ($wx $wy $ww $wh)"
echo "window-placement: the window stays in place through full screen; the error box is centred"
