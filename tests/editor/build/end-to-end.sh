#!/usr/bin/env bash
# End to end: zuntaedit --build on a copy of the sample novel whose project lists only top.txt
# (the scan finds every other file), then the built program alone in an empty folder plays the
# novel under Xvfb, driven by real key strokes, to its end and writes its save file.
#   end-to-end.sh BIN_FOLDER SOURCE_FOLDER
set -euo pipefail

bin=$1
source=$2
if [ -z "${END_TO_END_INSIDE_XVFB:-}" ]; then
  export END_TO_END_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config ZUNTA_WINDOWS_DIR=$work/windows SDL_AUDIODRIVER=dummy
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
echo "end-to-end: built, played to the end, saved"
