#!/usr/bin/env bash
# Measures, under Xvfb, the program that carries its run-time against the lean program of the
# same novel (the player of the installed kit with the novel bound behind it): the time from
# start to the sample novel's first page standing on the screen
#   - lean, on the system's libraries, fonts and SoundFont,
#   - carrying, from the cache of its unpacked run-time,
#   - carrying, first start: no cache at all (the run-time is unpacked, fonts are indexed anew),
# and the size of each program.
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

references=()
for i in "${!names[@]}"; do
  prepare "$i"
  references[$i]=$(settled_screen "carrying-program: ${names[$i]}" ${commands[$i]})
  sleep 0.3
done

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
awk -v lean="$median_0" -v cached="$median_1" \
  'BEGIN { printf "from the cache / lean: %.2f x (goal: at most 1.2 x)\n", cached / lean }'
echo "first start: $median_2 ms (goal: under 2000 ms)"
for kind in lean carrying; do
  awk -v kind="$kind" -v bytes="$(stat -c %s "$work/$kind/$kind.EXE")" \
    'BEGIN { printf "demo program, %s: %.1f MB (%d bytes)\n", kind, bytes / 1e6, bytes }'
done
echo "(goal for the carrying program: at most 40 MB)"
