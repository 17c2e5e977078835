#!/usr/bin/env bash
# Starts novels bound into programs of their own again and again, several at once on a loaded
# machine, and counts the starts whose first page never reaches the screen (the window stays
# black) within a time limit. The programs are made with the build's zuntaedit; they run under
# an Xvfb server with one screen for each player started at once, so that no window covers
# another and nothing but the players themselves makes them draw: the screens are only read.
#
#   bench/start-stall.sh [build folder] [starts]
#
# starts: how many starts in all (default 1000), STALL_AT_ONCE of them at a time (default 3).
# STALL_LOAD busy processes (default: one per processor) keep the machine loaded meanwhile;
# STALL_LIMIT is the time in seconds a start may take to show its page (default 20); a page that
# comes later counts as a stall too. Prints the count of stalls and the median and longest time
# to the first page; a screen of every stall is kept in STALL_SHOTS when that names a folder.
# Ends with status 1 when any start stalled.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
starts=${2:-1000}
at_once=${STALL_AT_ONCE:-3}
limit=${STALL_LIMIT:-20}
load=${STALL_LOAD:-$(nproc)}

if [ -z "${ZUNTA_INSIDE_XVFB:-}" ]; then
  screens=()
  for k in $(seq 0 $((at_once - 1))); do
    screens+=(-screen "$k" 660x500x24)
  done
  export ZUNTA_INSIDE_XVFB=1 QT_QPA_PLATFORM=xcb
  exec xvfb-run -a -s "${screens[*]} -noreset" bash "$0" "$build" "$starts"
fi

work=$(mktemp -d)
pids=()
burners=()
cleanup() {
  for pid in "${pids[@]}" "${burners[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
display=${DISPLAY%.*}
text='はじめのページです。クリックで次へ進みます。'

# One novel for each screen, bound into a program of its own (one novel runs once at a time), as
# a reader gets it: music, a picture, a caption, a page. They share the reader's save folder.
for k in $(seq 0 $((at_once - 1))); do
  mkdir -p "$work/novel$k"
  cp "$here/samples/demo/bg.jpg" "$here/samples/demo/town.mid" "$work/novel$k/"
  printf '%s\r\n' '<PlayBGM:town.mid:>' '<Image Load:bg.jpg:>' '<Image Draw:0:0:640:480:0:0:>' \
    "<SetCaption:start $k:>" '<SetFontColor:255:255:255:>' "$text" |
    iconv -f UTF-8 -t CP932 >"$work/novel$k/top.txt"
  printf 'novel.EXE\r\n.\r\ntop.txt\r\n' >"$work/novel$k/novel.QRX"
  QT_QPA_PLATFORM=offscreen "$build/bin/zuntaedit" --build "$work/novel$k/novel.QRX" --lean \
    >/dev/null
done
export ZUNTA_WINDOWS_DIR=$work/windows

screen_hash() { xwd -display "$display.$1" -root -silent 2>/dev/null | md5sum | cut -d' ' -f1; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
start_player() {
  DISPLAY=$display.$1 "$work/novel$1/novel.EXE" 2>/dev/null &
  pids[$1]=$!
}
stop_players() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  pids=()
}

# Every screen's picture when empty, and when its page stands (after 3 s, without load).
blank=()
page=()
for k in $(seq 0 $((at_once - 1))); do
  blank[$k]=$(screen_hash "$k")
  start_player "$k"
done
sleep 3
for k in $(seq 0 $((at_once - 1))); do
  page[$k]=$(screen_hash "$k")
  if [ "${page[$k]}" = "${blank[$k]}" ]; then
    echo "start-stall: the player showed nothing on screen $k" >&2
    exit 2
  fi
done
stop_players

for _ in $(seq 1 "$load"); do
  (while :; do :; done) &
  burners+=($!)
done

stalls=0
done_starts=0
: >"$work/times"
while [ "$done_starts" -lt "$starts" ]; do
  # Each round begins on empty screens.
  for k in $(seq 0 $((at_once - 1))); do
    while [ "$(screen_hash "$k")" != "${blank[$k]}" ]; do sleep 0.05; done
  done
  begun=$(now_ms)
  for k in $(seq 0 $((at_once - 1))); do
    start_player "$k"
  done
  waiting=$(seq 0 $((at_once - 1)))
  while [ -n "$waiting" ]; do
    still=""
    for k in $waiting; do
      if [ "$(screen_hash "$k")" = "${page[$k]}" ]; then
        shown=$(($(now_ms) - begun))
        echo "$shown" >>"$work/times"
        if [ "$shown" -gt $((limit * 1000)) ]; then
          stalls=$((stalls + 1))
          echo "start-stall: start $((done_starts + k + 1)) (screen $k) showed its page only after $shown ms" >&2
        fi
      else
        still="$still $k"
      fi
    done
    waiting=$still
    if [ -n "$waiting" ] && [ $(($(now_ms) - begun)) -gt $((limit * 1000)) ]; then
      for k in $waiting; do
        stalls=$((stalls + 1))
        echo "start-stall: start $((done_starts + k + 1)) (screen $k) showed no page in ${limit} s" >&2
        if [ -n "${STALL_SHOTS:-}" ]; then
          mkdir -p "$STALL_SHOTS"
          xwd -display "$display.$k" -root -silent >"$STALL_SHOTS/stall-$((done_starts + k + 1)).xwd"
        fi
      done
      waiting=""
    fi
    [ -n "$waiting" ] && sleep 0.02
  done
  stop_players
  done_starts=$((done_starts + at_once))
  if [ $((done_starts % (at_once * 20))) -eq 0 ]; then
    echo "start-stall: $done_starts of $starts starts, $stalls stalled so far" >&2
  fi
done

read -r median longest < <(sort -n "$work/times" |
  awk '{ v[NR] = $1 } END { printf "%d %d\n", v[int((NR + 1) / 2)], v[NR] }')
echo "start-stall: $done_starts starts, $at_once at once, $load busy processes:" \
  "$stalls stalled; first page median $median ms, longest $longest ms"
[ "$stalls" -eq 0 ]
