#!/usr/bin/env bash
# End to end, under Xvfb with real key strokes: zuntaedit --build on a copy of the sample novel
# whose project lists only top.txt (the scan finds every other file), then the built program
# alone in an empty folder plays the novel to its end and writes its save file. Then F5 in the
# editing window on the same project builds the program again and starts it, and it plays to
# its end too.
#   end-to-end.sh BIN_FOLDER SOURCE_FOLDER
set -euo pipefail

bin=$1
source=$2
source "$source/tools/inside-xvfb.sh"
inside_xvfb 1024x768 "$0" "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config ZUNTA_WINDOWS_DIR=$work/windows SDL_AUDIODRIVER=dummy
export XDG_CACHE_HOME=$work/cache
unset QT_QPA_PLATFORM

fail() {
  echo "end-to-end: $*" >&2
  exit 1
}

mkdir -p "$work/novel" "$work/reader"
cp "$source/samples/demo/"* "$work/novel/"
printf 'Untitled.EXE\r\n.\r\ntop.txt\r\n' >"$work/novel/demo.QRX"

QT_QPA_PLATFORM=offscreen "$bin/zuntaedit" --build "$work/novel/demo.QRX" >"$work/build.out" ||
  fail "--build failed: $(cat "$work/build.out")"
grep -q "Untitled.EXE" "$work/build.out" || fail "--build did not say where the program went"
[ -x "$work/novel/Untitled.EXE" ] || fail "the program is missing or not executable"
for file in town.mid bg.jpg chara.bmp chime.wav click.wav knock.wav night.mid night.gif bell.wav; do
  grep -q "^$file"$'\r'"\$" "$work/novel/demo.QRX" || fail "the project file lacks $file"
done

cp "$work/novel/Untitled.EXE" "$work/reader/novel"
bash "$(dirname "$0")/play-to-end.sh" "$work/reader/novel" || fail "the program did not play to its end"
[ -f "$work/windows/demo.dat" ] || fail "the program wrote no save file"
echo "end-to-end: --build built it; alone, it played to the end and saved"

rm "$work/novel/Untitled.EXE" "$work/windows/demo.dat"
"$bin/zuntaedit" "$work/novel/demo.QRX" 2>"$work/editor.err" &
editor=$!
trap 'kill $editor 2>/dev/null; rm -rf "$work"' EXIT
editing=$(xdotool search --sync --onlyvisible --pid "$editor" | head -1)
xdotool windowfocus --sync "$editing"
xdotool key F5
program=
for _ in $(seq 1 600); do
  # The program runs the player it carries under its own name: its arguments follow.
  program=$(pgrep -f "^$work/novel/Untitled.EXE( |\$)" || true)
  [ -n "$program" ] && break
  sleep 0.1
done
[ -n "$program" ] || fail "F5 started no program"
bash "$(dirname "$0")/play-to-end.sh" --pid "$program" || fail "the program F5 started did not play to its end"
[ -f "$work/windows/demo.dat" ] || fail "the program F5 started wrote no save file"
echo "end-to-end: F5 built and started it; it played to the end and saved"
