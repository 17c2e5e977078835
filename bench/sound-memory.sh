#!/usr/bin/env bash
# Peak resident memory of the player while it plays music with the large General MIDI SoundFont
# of fluid-soundfont-gm (140 MB on disk; install that package for this measurement only). The
# SoundFont's samples are loaded when a piece chooses an instrument, so the player should stay
# under 100 MB. Fails when it does not, or when no music came out.
#   bench/sound-memory.sh [BUILD_FOLDER]
set -euo pipefail

build=${1:-build}
repository=$(cd "$(dirname "$0")/.." && pwd)
player=$build/bin/zunta
soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
limit_mb=100

if [ ! -f "$soundfont" ]; then
  echo "sound-memory: skipped, $soundfont is missing (Debian package fluid-soundfont-gm)"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
novel=$work/novel
mkdir -p "$novel" "$work/windows"
cp "$repository/samples/demo/town.mid" "$novel/"
printf '<PlayBGM:town.mid:>\r\n<Hold:8000:>\r\n<END>\r\n' >"$novel/top.txt"

QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/capture.raw" \
  ZUNTA_SOUNDFONT="$soundfont" ZUNTA_WINDOWS_DIR="$work/windows" \
  "$player" --root "$novel" top.txt 2>"$work/stderr" &
pid=$!
peak_kb=0
while kill -0 "$pid" 2>/dev/null; do
  hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
  if [ -n "$hwm" ] && [ "$hwm" -gt "$peak_kb" ]; then
    peak_kb=$hwm
  fi
  sleep 0.2
done
wait "$pid" || true

rms=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/capture.raw" -n stat 2>&1 |
  awk '/^RMS +amplitude/ { print $3 }')
echo "sound-memory: peak resident $((peak_kb / 1024)) MB (limit $limit_mb MB), music RMS ${rms:-none}"
if ! awk -v rms="${rms:-0}" 'BEGIN { exit !(rms > 0.002) }'; then
  echo "sound-memory: no music came out" >&2
  cat "$work/stderr" >&2
  exit 1
fi
[ "$peak_kb" -lt $((limit_mb * 1024)) ]
