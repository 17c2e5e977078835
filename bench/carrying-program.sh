#!/usr/bin/env bash
# Measures, under Xvfb, the program that carries its run-time against the lean program of the
# same novel (the player of the installed kit with the novel bound behind it): the time from
# start to the sample novel's first page standing on the screen
#   - lean, on the system's libraries, fonts and SoundFont,
#   - carrying, from the cache of its unpacked run-time,
#   - carrying, first start: no cache at all (the run-time is unpacked, fonts are indexed anew),
# the launcher's peak memory while it unpacks on a first start, and the size of each program.
#
#   bench/carrying-program.sh [build folder] [rounds]
#
# Each case gets its reference picture first (its screen after 3 s); each round starts every case
# once, in turn, and polls the screen until it shows that picture. Medians and minima over the
# rounds are reported.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench/lib/screen.sh"
player_on_screen "$0" "$@"
export XDG_CACHE_HOME=$work/cache

for kind in lean carrying; do
  mkdir -p "$work/$kind"
  cp "$here/samples/demo/"* "$work/$kind/"
  options=()
  [ "$kind" = lean ] && options=(--lean)
  QT_QPA_PLATFORM=offscreen "$build/bin/zuntaedit" --build "$work/$kind/demo.QRX" \
    --exe "$kind" "${options[@]}" >/dev/null
done

names=("lean, installed kit" "carrying, from the cache" "carrying, first start")
commands=("$work/lean/lean.EXE" "$work/carrying/carrying.EXE" "$work/carrying/carrying.EXE")
# Run before the case's start, outside the time measured.
prepare() {
  [ "$1" -eq 2 ] && rm -rf "$XDG_CACHE_HOME"
  return 0
}

# The cache filled first, so that the reference picture of a start from the cache comes from one.
"${commands[1]}" 2>/dev/null &
sleep 5
stop $!

# A first start ends on the same page as a start from the cache; its reference is that one's,
# which does not depend on how long the unpacking takes.
references=()
for i in 0 1; do
  references[$i]=$(settled_screen "carrying-program: ${names[$i]}" ${commands[$i]})
  sleep 0.3
done
references[2]=${references[1]}

for round in $(seq 1 "$rounds"); do
  for i in "${!names[@]}"; do
    prepare "$i"
    start_until_shown "carrying-program: ${names[$i]}" "${references[$i]}" ${commands[$i]}
    echo "$i $shown_ms" >>"$work/results"
    stop "$shown_pid"
    sleep 0.3
  done
done

printf '%-30s %18s\n' "case ($rounds rounds)" "first page, ms"
printf '%-30s %18s\n' "" "median (min)"
for i in "${!names[@]}"; do
  read -r median minimum < <(awk -v i="$i" '$1 == i { print $2 }' "$work/results" | median_and_minimum)
  printf '%-30s %10d (%5d)\n' "${names[$i]}" "$median" "$minimum"
  eval "median_$i=$median"
done
awk -v lean="$median_0" -v cached="$median_1" -v first="$median_2" 'BEGIN {
  printf "from the cache / lean: %.2f x (goal: at most 1.2 x)\n", cached / lean
  printf "first start / lean: %.2f x (goal: at most 1.5 x)\n", first / lean
}'

# The launcher's peak memory and processor time on a first start and on a start from the cache:
# its high-water mark and its clock ticks, read until it becomes the player (the loader takes
# its process over, and both start anew). The processor time does not depend on what else the
# machine runs, as the times above do.
for i in 2 1; do
  peaks=()
  ticks=()
  for round in $(seq 1 "$rounds"); do
    prepare "$i"
    ${commands[$i]} 2>/dev/null &
    pid=$!
    peak=0
    tick=0
    while [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "${commands[$i]}" ]; do
      mark=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
      [ -n "$mark" ] && [ "$mark" -gt "$peak" ] && peak=$mark
      used=$(awk '{ print $14 + $15 }' "/proc/$pid/stat" 2>/dev/null || true)
      [ -n "$used" ] && tick=$used
    done
    stop "$pid"
    peaks+=("$peak")
    ticks+=("$tick")
  done
  read -r peak _ < <(printf '%s\n' "${peaks[@]}" | median_and_minimum)
  read -r tick _ < <(printf '%s\n' "${ticks[@]}" | median_and_minimum)
  awk -v name="${names[$i]}" -v peak="$peak" -v ms="$((tick * 1000 / $(getconf CLK_TCK)))" \
    'BEGIN { printf "%s, the launcher: peak %.1f MiB, processor %d ms (goal: under 50 MiB)\n",
      name, peak / 1024, ms }'
done
for kind in lean carrying; do
  awk -v kind="$kind" -v bytes="$(stat -c %s "$work/$kind/$kind.EXE")" \
    'BEGIN { printf "demo program, %s: %.1f MB (%d bytes)\n", kind, bytes / 1e6, bytes }'
done
echo "(goal for the carrying program: at most 40 MB)"
