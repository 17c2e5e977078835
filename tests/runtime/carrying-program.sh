#!/usr/bin/env bash
# End to end, under Xvfb with real key strokes, for the program that carries its run-time:
# zuntaedit --build on the sample novel, then the program runs where the system's library
# folders, fonts and SoundFonts are hidden (a mount namespace with empty tmpfs over them): the
# first page appears with its music, play reaches the end and the save is written, on the first
# start (which unpacks into the cache) and again from the cache. Before that, --licenses and a
# damaged program; after it, the cache: starts at the same moment
# share one unpacked run-time, a damaged one is unpacked again, and where the cache folder
# cannot be written (read-only, full) a temporary folder serves and is removed afterwards.
#   carrying-program.sh BIN_FOLDER SOURCE_FOLDER
set -euo pipefail

bin=$1
source=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$source/tools/inside-xvfb.sh"
inside_xvfb 1024x768 "$0" "$@"

work=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config ZUNTA_WINDOWS_DIR=$work/windows SDL_AUDIODRIVER=dummy
export XDG_CACHE_HOME=$work/cache TMPDIR=$work/tmp XDG_RUNTIME_DIR=$work/runtime
unset QT_QPA_PLATFORM ZUNTA_SOUNDFONT
mkdir -p "$work/novel" "$work/reader" "$TMPDIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The programs' standard error, shown when the test fails.
exec 3>"$work/programs.err"
fail() {
  echo "carrying-program: $*" >&2
  echo "the programs' standard error:" >&2
  cat "$work/programs.err" >&2
  exit 1
}

# Runs a command where the system's libraries, fonts and SoundFonts are not: each folder gets an
# empty tmpfs over it, the library folder last, since nothing but the shell's own built-ins and
# the static launcher run after it. Extra "mount" arguments before "--" are mounted first. Run
# in the background: the namespace replaces the subshell, so that $! is the program's process.
hidden() {
  local mounts=()
  while [ "$1" != "--" ]; do
    mounts+=("$1")
    shift
  done
  shift
  local namespace=(unshare --mount)
  [ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --mount)
  exec 2>&3 "${namespace[@]}" bash -c '
    for arguments in "${@:2:$1}"; do mount $arguments || exit 91; done
    shift $(($1 + 1))
    for folder in /etc/fonts /usr/share/fonts /usr/share/sounds /usr/share/soundfonts \
        /usr/local/lib /usr/local/share/fonts; do
      if [ -d "$folder" ]; then mount -t tmpfs tmpfs "$folder" || exit 92; fi
    done
    mount -t tmpfs tmpfs /usr/lib || exit 93
    [ -e /lib64/ld-linux-x86-64.so.2 ] && exit 94
    [ -e /usr/lib/x86_64-linux-gnu/libc.so.6 ] && exit 95
    exec "$@"' hide "${#mounts[@]}" "${mounts[@]}" "$@"
}

# The run-time folders that starts made under the temporary folder.
temporary_runtimes() {
  find "$TMPDIR" -mindepth 1 -maxdepth 1 -name 'zunta-*-*' -type d
}

# Waits until a window of the process shows a page, and keeps a picture of it; fails after 60 s.
# A page of pictures and text has many colours; a window left empty or black has few. The window
# is raised first: there is no window manager, and one covered by another shows black.
first_page() {
  local pid=$1 shot=$2 window= colours=0
  for _ in $(seq 1 240); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its first page ($shot)"
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1 || true)
    if [ -n "$window" ] && xdotool windowraise "$window" 2>/dev/null && sleep 0.1 &&
      import -window "$window" "$work/$shot.png" 2>/dev/null; then
      colours=$(identify -format "%k" "$work/$shot.png")
      [ "$colours" -gt 50 ] && return 0
    fi
    sleep 0.25
  done
  fail "no first page within 60 s ($shot: ${window:-no window}, $colours colours)"
}

# The one folder of the cache that holds the player.
runtime_folder() {
  local found=()
  for folder in "$XDG_CACHE_HOME"/zunta/*/; do
    [ -e "$folder/zunta" ] && found+=("${folder%/}")
  done
  [ "${#found[@]}" -eq 1 ] || fail "the cache holds ${#found[@]} run-times, not 1"
  echo "${found[0]}"
}

# The program: built from a copy of the sample novel.
cp "$source/samples/demo/"* "$work/novel/"
printf 'Untitled.EXE\r\n.\r\ntop.txt\r\n' >"$work/novel/demo.QRX"
QT_QPA_PLATFORM=offscreen "$bin/zuntaedit" --build "$work/novel/demo.QRX" >"$work/build.out" ||
  fail "--build failed: $(cat "$work/build.out")"
program=$work/reader/novel
cp "$work/novel/Untitled.EXE" "$program"

"$program" --licenses >"$work/licenses.txt" || fail "--licenses failed"
for package in libqt6core6 libc6 libsdl2-2.0-0 libfluidsynth3 fonts-ipafont-gothic timgm6mb-soundfont; do
  grep -q "^==== $package.txt ====\$" "$work/licenses.txt" || fail "--licenses lacks $package"
done
[ ! -e "$XDG_CACHE_HOME/zunta" ] || fail "--licenses unpacked the run-time"

# A program whose run-time was damaged on its way (one byte changed inside it) says so, with
# status 1, and leaves nothing in the cache.
cp "$program" "$work/damaged"
offset=$(($(stat -c %s "$program") / 2))
byte=$(od -An -tu1 -j "$offset" -N1 "$program" | tr -d ' ')
printf "\\x$(printf %02x $(((byte + 1) % 256)))" |
  dd of="$work/damaged" bs=1 seek="$offset" conv=notrunc status=none
status=0
timeout 60 "$work/damaged" 2>"$work/damaged.err" || status=$?
[ "$status" -eq 1 ] || fail "the damaged program ended with status $status"
grep -q "実行環境が壊れています" "$work/damaged.err" ||
  fail "the damaged program did not say so: $(cat "$work/damaged.err")"
[ -z "$(ls -A "$XDG_CACHE_HOME/zunta" 2>/dev/null)" ] || fail "the damaged program wrote the cache"
echo "carrying-program: a damaged program says so and unpacks nothing"

# Waits for a window of that name and closes it, cutting its program off the display (xmessage
# names no process); fails after 60 s.
close_window() {
  local name=$1 window
  for _ in $(seq 1 240); do
    window=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1 || true)
    if [ -n "$window" ]; then
      xdotool windowkill "$window"
      return 0
    fi
    sleep 0.25
  done
  fail "no window named \"$name\" within 60 s"
}

# Started from a desktop, the failure shows in a window too: before anything is unpacked by the
# system's means (xmessage here), after the run-time is unpacked by the carried player.
close_window '^ZUNTA$'
cp "$program" "$work/damaged-soundfont"
soundfont=$(grep -obUa 'ZUNTAPK1S' "$program" | head -1 | cut -d: -f1)
offset=$((soundfont + 100000))
byte=$(od -An -tu1 -j "$offset" -N1 "$program" | tr -d ' ')
printf "\\x$(printf %02x $(((byte + 1) % 256)))" |
  dd of="$work/damaged-soundfont" bs=1 seek="$offset" conv=notrunc status=none
status=0
timeout 120 "$work/damaged-soundfont" 2>"$work/damaged.err" || status=$?
[ "$status" -eq 1 ] || fail "the program with a damaged SoundFont ended with status $status"
close_window '^ZUNTA - エラー$'
rm -rf "$XDG_CACHE_HOME/zunta"
echo "carrying-program: a failure to start shows in a window"

# First start, hidden from the system: it unpacks, shows the first page with its music (played
# with the SoundFont it carries: the sound goes to a file, and before the first click only the
# music plays) and plays to the end.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound.raw hidden -- "$program" &
pid=$!
started+=("$pid")
first_page "$pid" first-start
sleep 2
cp "$work/sound.raw" "$work/music.raw"
rms=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/music.raw" -n stat 2>&1 |
  awk '/^RMS +amplitude/ { print $3 }')
awk -v rms="${rms:-0}" 'BEGIN { exit !(rms > 0.002) }' || fail "no music came out (RMS ${rms:-none})"
bash "$source/tests/editor/compile/play-to-end.sh" --pid "$pid" || fail "the first start did not play to its end"
wait "$pid" || fail "the first start ended with status $?"
[ -f "$ZUNTA_WINDOWS_DIR/demo.dat" ] || fail "the first start wrote no save file"
runtime=$(runtime_folder)
inode=$(stat -c %i "$runtime")
[ -z "$(temporary_runtimes)" ] || fail "the first start unpacked into the temporary folder"
echo "carrying-program: hidden from the system, the first start played music (RMS $rms) and to the end, and saved"

# Second start, from the cache.
rm "$ZUNTA_WINDOWS_DIR/demo.dat"
hidden -- "$program" &
pid=$!
started+=("$pid")
first_page "$pid" from-cache
bash "$source/tests/editor/compile/play-to-end.sh" --pid "$pid" || fail "the start from the cache did not play to its end"
wait "$pid" || fail "the start from the cache ended with status $?"
[ -f "$ZUNTA_WINDOWS_DIR/demo.dat" ] || fail "the start from the cache wrote no save file"
[ "$(stat -c %i "$(runtime_folder)")" = "$inode" ] || fail "the second start unpacked again"
echo "carrying-program: the start from the cache played to the end and saved"

# Ends a program that shows its first page.
stop() {
  kill "$1"
  wait "$1" 2>/dev/null || true
}

# Where the desktop asks Qt for Wayland, a platform the run-time does not carry, the program
# shows its first page on X11 all the same.
QT_QPA_PLATFORM=wayland hidden -- "$program" &
pid=$!
started+=("$pid")
first_page "$pid" wayland-asked
stop "$pid"
echo "carrying-program: asked for Wayland, the program shows its pages on X11"

# Three first starts at the same moment (three copies, since one novel runs once): each shows
# its first page, and they leave one whole run-time and no folders of their own behind.
rm -rf "$XDG_CACHE_HOME"
pids=()
for n in 1 2 3; do
  mkdir -p "$work/copy$n"
  cp "$program" "$work/copy$n/novel"
done
for n in 1 2 3; do
  "$work/copy$n/novel" &
  pids+=($!)
  started+=($!)
done
for n in 0 1 2; do
  first_page "${pids[$n]}" "concurrent-$n"
done
for pid in "${pids[@]}"; do
  stop "$pid"
done
runtime=$(runtime_folder)
[ -z "$(ls -A "$XDG_CACHE_HOME/zunta" | grep '^\.' || true)" ] ||
  fail "concurrent starts left folders of their own: $(ls -A "$XDG_CACHE_HOME/zunta")"
echo "carrying-program: three first starts at once share one run-time"

# A damaged cache: a library cut short, the face gone, the folder of an interrupted unpack left
# beside it. The next start unpacks again, and shows its first page; unpacking, it removes the
# run-times that no start has used for 60 days.
core=$runtime/lib/libQt6Core.so.6
size=$(stat -c %s "$core")
truncate -s 4096 "$core"
rm "$runtime/fonts/ipag.ttf"
mkdir -p "$XDG_CACHE_HOME/zunta/.$(basename "$runtime").999999999.part/lib"
# Beside it, the run-times of two other programs: one unused for 61 days, one used yesterday.
old=$XDG_CACHE_HOME/zunta/0123456789abcdef0123456789abcdef
recent=$XDG_CACHE_HOME/zunta/fedcba9876543210fedcba9876543210
mkdir -p "$old/lib" "$recent/lib"
touch -d "61 days ago" "$old"
touch -d "1 day ago" "$recent"
hidden -- "$program" &
pid=$!
started+=("$pid")
first_page "$pid" damaged-cache
stop "$pid"
runtime=$(runtime_folder)
[ "$(stat -c %s "$runtime/lib/libQt6Core.so.6")" = "$size" ] || fail "the damaged library stayed"
[ -f "$runtime/fonts/ipag.ttf" ] || fail "the missing face stayed missing"
[ -z "$(ls -A "$XDG_CACHE_HOME/zunta" | grep '^\.' || true)" ] ||
  fail "the interrupted unpack's folder stayed"
[ ! -e "$old" ] || fail "the run-time unused for 61 days stayed"
[ -d "$recent" ] || fail "the run-time used yesterday was removed"
echo "carrying-program: a damaged cache is unpacked again"

# A cache folder that cannot be written, read-only or full: the run-time goes to a temporary
# folder, the program shows its first page, and the folder is gone when the program has ended.
for kind in ro size=64k; do
  rm -rf "$XDG_CACHE_HOME"
  mkdir -p "$XDG_CACHE_HOME"
  hidden "-t tmpfs -o $kind tmpfs $XDG_CACHE_HOME" -- "$program" &
  pid=$!
  started+=("$pid")
  player=
  for _ in $(seq 1 600); do
    # The launcher's child that runs the player (not the shell's mounts before it).
    player=$(pgrep -P "$pid" -f -- "--library-path" || true)
    [ -n "$player" ] && break
    sleep 0.1
  done
  [ -n "$player" ] || fail "no player started with an unwritable cache ($kind)"
  first_page "$player" "unwritable-cache-$kind"
  [ -n "$(temporary_runtimes)" ] || fail "the run-time is not in the temporary folder ($kind)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  [ -z "$(temporary_runtimes)" ] || fail "the temporary run-time stayed after the end ($kind)"
  [ -z "$(ls -A "$XDG_CACHE_HOME")" ] || fail "the unwritable cache was written ($kind)"
done
echo "carrying-program: with an unwritable cache, a temporary folder serves and is removed"
