#!/usr/bin/env bash
# Measures, under Xvfb, the time from starting a program to its first text page being visible on
# the screen, and the program's resident memory at that moment, for:
#   - the player on a novel without sound (a picture and a line of Japanese text with its shadow),
#   - the player on the same novel with music started before the page,
#   - the same novel with Qt's accessibility layer kept off the session bus (D-Bus address set to
#     one that cannot be reached, so no bus is asked for and none is started),
#   - the floor: bare_page, a minimal Qt program showing the same page.
# With FIRST_PAGE_COMPARE naming another player program (an older build, say), the two novels are
# measured with it too, in the same rounds.
#
#   bench/first-page.sh [build folder] [rounds]
#
# Every case gets its own reference picture first (its screen after 3 s). Then each round starts
# every case once, in turn, and polls the screen (every few milliseconds, the cost of one capture)
# until it shows that picture. Medians and minima over the rounds are reported.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench/lib/screen.sh"
player_on_screen "$0" "$@"
text='はじめのページです。クリックで次へ進みます。'

# Two novels: the page alone, and the page after <PlayBGM>.
write_novel() {
  local folder=$1
  shift
  mkdir -p "$folder"
  cp "$here/samples/demo/bg.jpg" "$here/samples/demo/town.mid" "$folder/"
  printf '%s\r\n' "$@" '<Image Load:bg.jpg:>' '<Image Draw:0:0:640:480:0:0:>' \
    '<SetFontColor:255:255:255:>' '<SetShadowOffset:2:2:>' "$text" |
    iconv -f UTF-8 -t CP932 >"$folder/top.txt"
}
write_novel "$work/silent"
write_novel "$work/music" '<PlayBGM:town.mid:>'

# The cases: a name, then the command that shows the page.
names=()
commands=()
add_case() {
  names+=("$1")
  commands+=("$2")
}
add_case "player, no sound" "$build/bin/zunta $work/silent/top.txt"
add_case "player, music" "$build/bin/zunta $work/music/top.txt"
add_case "player, no sound, no D-Bus" \
  "env DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent $build/bin/zunta $work/silent/top.txt"
if [ -n "${FIRST_PAGE_COMPARE:-}" ]; then
  add_case "compared, no sound" "$FIRST_PAGE_COMPARE $work/silent/top.txt"
  add_case "compared, music" "$FIRST_PAGE_COMPARE $work/music/top.txt"
fi
add_case "bare Qt floor" "$build/bin/bare_page $work/silent/bg.jpg $text"

references=()
for i in "${!names[@]}"; do
  references[$i]=$(settled_screen "first-page: ${names[$i]}" ${commands[$i]})
  sleep 0.3
done

for round in $(seq 1 "$rounds"); do
  for i in "${!names[@]}"; do
    start_until_shown "first-page: ${names[$i]}" "${references[$i]}" ${commands[$i]}
    rss_kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$shown_pid/status")
    stop "$shown_pid"
    echo "$i $shown_ms $rss_kb" >>"$work/results"
    sleep 0.3
  done
done

printf '%-30s %18s %22s\n' "case ($rounds rounds)" "first page, ms" "resident, MiB"
printf '%-30s %18s %22s\n' "" "median (min)" "median (min)"
for i in "${!names[@]}"; do
  read -r ms_median ms_min < <(awk -v i="$i" '$1 == i { print $2 }' "$work/results" | median_and_minimum)
  read -r kb_median kb_min < <(awk -v i="$i" '$1 == i { print $3 }' "$work/results" | median_and_minimum)
  awk -v name="${names[$i]}" -v a="$ms_median" -v b="$ms_min" -v c="$kb_median" -v d="$kb_min" \
    'BEGIN { printf "%-30s %10d (%5d) %12.1f (%6.1f)\n", name, a, b, c / 1024, d / 1024 }'
done
