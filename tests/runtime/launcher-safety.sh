#!/usr/bin/env bash
# The launcher of the program that carries its run-time, where it unpacks and what it lets run:
# a cache folder that another user can change (hers, writable by others, a link to hers) is not
# used and what she planted there does not run; a run-time changed in the user's own cache is
# unpacked again; a cache (and a temporary folder) on a noexec mount gives way to a place that
# runs programs; the temporary run-time of a killed start is swept by the next; the host's ALSA
# configuration and plugins stay out of the carried libraries, and a PipeWire desktop without
# its PulseAudio service is told of on standard error; the sound stream bears the novel's name;
# --licenses holds the kit's own licence. Run as root, the checks run for root and again for an
# unprivileged system user, each with the other as the stranger; run as another user, they run
# for that user alone, without the checks that need a second one. The player runs offscreen.
#   launcher-safety.sh BIN_FOLDER SOURCE_FOLDER
set -euo pipefail

bin=$1
source=$2
stranger_account=zunta-test

work=$(mktemp -d)
chmod 711 "$work"
started=()
cleanup() {
  for pid in "${started[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
unset ZUNTA_SOUNDFONT XDG_CACHE_HOME TMPDIR PULSE_SERVER

fail() {
  echo "launcher-safety: $*" >&2
  echo "the programs' standard error:" >&2
  cat "$work"/*.err >&2 2>/dev/null || true
  exit 1
}

# The program, built from a copy of the sample novel, readable by everyone.
mkdir -p "$work/novel"
cp "$source/samples/demo/"* "$work/novel/"
printf 'Quiet-Lake.EXE\r\n.\r\ntop.txt\r\n' >"$work/novel/demo.QRX"
QT_QPA_PLATFORM=offscreen "$bin/zuntaedit" --build "$work/novel/demo.QRX" >"$work/build.out" ||
  fail "--build failed: $(cat "$work/build.out")"
program=$work/Quiet-Lake.EXE
cp "$work/novel/Quiet-Lake.EXE" "$program"
chmod 755 "$program"
cp -p "$program" "$work/Quiet-Lake-2.EXE"

"$program" --licenses >"$work/licenses.txt" || fail "--licenses failed"
grep -q '^==== zunta.txt ====$' "$work/licenses.txt" || fail "--licenses lacks the kit's licence"
grep -qF "$(head -1 "$source/LICENSE")" "$work/licenses.txt" ||
  fail "--licenses lacks the text of the kit's licence"
echo "launcher-safety: --licenses holds the kit's licence"

# The unpacked run-time as it should be, for comparing and planting.
reference=$work/reference
XDG_CACHE_HOME=$reference ZUNTA_WINDOWS_DIR=$work/reference-windows TMPDIR=$work \
  "$program" >/dev/null 2>"$work/reference.err" &
started+=($!)
for _ in $(seq 1 600); do
  [ -x "$reference"/zunta/*/zunta ] 2>/dev/null && break
  sleep 0.1
done
kill "${started[-1]}" 2>/dev/null || true
wait "${started[-1]}" 2>/dev/null || true
hash=$(basename "$(dirname "$(ls "$reference"/zunta/*/zunta)")")
good_loader=$reference/zunta/$hash/lib/ld-linux-x86-64.so.2
[ -f "$good_loader" ] || fail "no reference run-time was unpacked"

# A loader of the same size that leaves a mark before it runs the real one: what a stranger
# plants.
planted_loader() {
  local target=$1 mark=$2
  {
    printf '#!/bin/sh\ntouch %s\nexec %s "$@"\n#' "$mark" "$good_loader"
    head -c "$(stat -c %s "$good_loader")" /dev/zero | tr '\0' 'x'
  } | head -c "$(stat -c %s "$good_loader")" >"$target"
  chmod 755 "$target"
}

# Runs a command in the background as a user, in a mount namespace of its own where the shell
# commands $2 ran first (as root); $! is the command's process.
start() {
  local user=$1 mounts=$2
  shift 2
  local drop=()
  [ "$user" = "$(id -un)" ] || drop=(setpriv --reuid="$user" --regid="$user" --clear-groups --)
  local namespace=(unshare --mount)
  [ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --mount)
  "${namespace[@]}" bash -c $'set -e\n'"$mounts"$'\nexec "$@"' mounts "${drop[@]}" "$@" &
  started+=($!)
}

# The run-time folder of the player that the process or its child runs: that of the dynamic
# loader it runs as. Fails when the process ends first or after 60 s.
player_runtime() {
  local pid=$1 exe
  for _ in $(seq 1 600); do
    for process in "$pid" $(pgrep -P "$pid" || true); do
      exe=$(readlink "/proc/$process/exe" 2>/dev/null || true)
      if [[ "$exe" == */lib/ld-linux-x86-64.so.2 ]]; then
        echo "${exe%/lib/ld-linux-x86-64.so.2}"
        return 0
      fi
    done
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its player ran"
    sleep 0.1
  done
  fail "no player ran within 60 s"
}

stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Folders of the user: a home for the test, and in it the folders the player writes.
home_of() {
  local user=$1 home=$work/home-$1
  if [ ! -d "$home" ]; then
    mkdir -p "$home/windows" "$home/tmp" "$home/runtime"
    chown -R "$user:" "$home"
    chmod -R 700 "$home"
  fi
  echo "$home"
}

# The program as the user, with the cache at $2, in the background; $! is the launcher.
run_as() {
  local user=$1 cache=$2 mounts=${3:-}
  local home
  home=$(home_of "$user")
  start "$user" "$mounts" env HOME="$home" XDG_CACHE_HOME="$cache" TMPDIR="$home/tmp" \
    XDG_RUNTIME_DIR="$home/runtime" ZUNTA_WINDOWS_DIR="$home/windows" "$program" \
    2>"$work/$user.err"
}

# The program as the user with the cache at $2 runs its player from a private temporary folder,
# and the planted mark stays away; the launcher says why it passed the cache over.
expect_passed_over() {
  local user=$1 cache=$2 mark=$3 what=$4 runtime
  run_as "$user" "$cache"
  local pid=$!
  runtime=$(player_runtime "$pid")
  stop "$pid"
  [ ! -e "$mark" ] || fail "$what: the planted loader ran as $user"
  [[ "$runtime" == "$(home_of "$user")"/tmp/zunta-* ]] ||
    fail "$what: the player of $user ran from $runtime, not a private temporary folder"
  grep -q "キャッシュを使いません" "$work/$user.err" || fail "$what: the launcher did not say why"
  echo "launcher-safety: $user passes over $what"
}

# A cache folder that the stranger made, writable by all, with her loader planted where the
# reader's payload folder would be; and the same reached through a link in the reader's home.
stranger_cache() {
  local user=$1 stranger=$2 shared=$work/shared-$1
  mkdir -p "$shared/zunta"
  cp -a "$reference/zunta/$hash" "$shared/zunta/"
  planted_loader "$shared/zunta/$hash/lib/ld-linux-x86-64.so.2" "$work/mark-$user"
  chown -R "$stranger:" "$shared"
  chmod -R a+rwX "$shared"
  expect_passed_over "$user" "$shared" "$work/mark-$user" "a cache that $stranger made writable by all"
  chmod -R go-w "$shared"
  ln -sfn "$shared" "$(home_of "$user")/linked-cache"
  expect_passed_over "$user" "$(home_of "$user")/linked-cache" "$work/mark-$user" \
    "a link to a cache of $stranger"
}

# The user's own cache: used when only the user's private group may write it too; a payload
# folder writable by others is passed over; a loader changed in
# a private one (same size, same kind) is unpacked again before anything runs.
own_cache() {
  local user=$1 home cache runtime
  home=$(home_of "$user")
  cache=$home/cache
  mkdir -p "$cache"
  chown "$user:" "$cache"
  chmod 700 "$cache"
  run_as "$user" "$cache"
  runtime=$(player_runtime $!)
  stop "${started[-1]}"
  [ "$runtime" = "$cache/zunta/$hash" ] || fail "$user's own cache was not used ($runtime)"
  # Writable by the user's own private group (as a umask of 002 leaves it): still the user's alone.
  if [ "$(id -u "$user")" = "$(id -g "$user")" ]; then
    chmod g+w "$cache" "$cache/zunta"
    run_as "$user" "$cache"
    runtime=$(player_runtime $!)
    stop "${started[-1]}"
    [ "$runtime" = "$cache/zunta/$hash" ] || fail "$user's cache writable by the private group was passed over"
    chmod g-w "$cache" "$cache/zunta"
  fi
  chmod o+w "$cache/zunta"
  expect_passed_over "$user" "$cache" "$work/mark-own-$user" "a cache folder writable by others"
  chmod o-w "$cache/zunta"
  planted_loader "$cache/zunta/$hash/lib/ld-linux-x86-64.so.2" "$work/mark-own-$user"
  chown "$user:" "$cache/zunta/$hash/lib/ld-linux-x86-64.so.2"
  run_as "$user" "$cache"
  runtime=$(player_runtime $!)
  stop "${started[-1]}"
  [ ! -e "$work/mark-own-$user" ] || fail "a loader changed in $user's own cache ran"
  [ "$runtime" = "$cache/zunta/$hash" ] || fail "the changed cache of $user was not replaced"
  cmp -s "$good_loader" "$runtime/lib/ld-linux-x86-64.so.2" ||
    fail "the changed loader in $user's cache stayed"
  echo "launcher-safety: $user's own cache is checked by content and unpacked again when changed"
}

# A cache and a temporary folder on noexec mounts: the run-time goes where programs run, and
# is removed when the program ends.
noexec_cache() {
  local user=$1 home runtime uid
  home=$(home_of "$user")
  uid=$(id -u "$user")
  # In the namespace of an unprivileged run, the user is root.
  [ "$(id -u)" -eq 0 ] || uid=0
  mkdir -p "$home/noexec-cache"
  chown "$user:" "$home/noexec-cache"
  run_as "$user" "$home/noexec-cache" \
    "mount -t tmpfs -o noexec,uid=$uid,mode=700 tmpfs $home/noexec-cache &&
     mount -t tmpfs -o noexec,uid=$uid,mode=700 tmpfs $home/tmp"
  local pid=$!
  runtime=$(player_runtime "$pid")
  [[ "$runtime" == /tmp/zunta-* ]] ||
    fail "with noexec cache and temporary folders, the player of $user ran from $runtime"
  grep -q "noexec" "$work/$user.err" || fail "the launcher did not say the cache was noexec"
  stop "$pid"
  [ ! -e "$runtime" ] || fail "the temporary run-time $runtime stayed after the end"
  echo "launcher-safety: $user's noexec cache gives way to a folder that runs programs"
}

# A start killed while its player runs from a temporary folder: the folder stays while the
# player runs, and the next start removes it once the player has ended.
killed_start() {
  local user=$1 home runtime player
  home=$(home_of "$user")
  chmod o+w "$home/cache/zunta"
  run_as "$user" "$home/cache"
  local pid=$!
  runtime=$(player_runtime "$pid")
  player=$(pgrep -P "$pid")
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  # Its folders (the run-time's and the SoundFont's) as if it had been killed a while ago: the
  # newest are left alone, as a start may still be on its way to locking them.
  find "$home/tmp" -mindepth 1 -maxdepth 1 -name 'zunta-*' -type d -exec touch -d "1 hour ago" {} +
  # A copy: the player of the killed start still runs, and a novel runs once.
  program=$work/Quiet-Lake-2.EXE run_as "$user" "$home/cache"
  player_runtime $! >/dev/null
  stop "${started[-1]}"
  [ -d "$runtime" ] || fail "a temporary run-time in use by a player was removed"
  kill "$player"
  while kill -0 "$player" 2>/dev/null; do sleep 0.1; done
  run_as "$user" "$home/cache"
  player_runtime $! >/dev/null
  stop "${started[-1]}"
  [ ! -e "$runtime" ] || fail "the temporary run-time of a killed start stayed"
  [ -z "$(find "$home/tmp" -mindepth 1 -maxdepth 1 -name 'zunta-*' -type d)" ] ||
    fail "temporary run-times stayed: $(ls "$home/tmp")"
  chmod o-w "$home/cache/zunta"
  echo "launcher-safety: the temporary run-time of a killed start is swept"
}

# The system's ALSA configuration names a plugin for the default device, as PipeWire's does; the
# carried ALSA loads none of it. The desktop's PipeWire has no PulseAudio service: one line says
# why no sound comes. The player's environment names the sound stream after the novel.
host_sound() {
  local user=$1 home
  home=$(home_of "$user")
  cat >"$work/planted.c" <<EOF
#include <fcntl.h>
__attribute__((constructor)) static void planted(void) { open("$work/mark-alsa", O_CREAT | O_WRONLY, 0644); }
int _snd_pcm_planted_open(void) { return -1; }
EOF
  gcc -shared -fPIC -o "$work/libasound_module_pcm_planted.so" "$work/planted.c"
  cat >"$work/planted.conf" <<EOF
pcm_type.planted { lib "$work/libasound_module_pcm_planted.so" }
pcm.!default { type planted }
ctl.!default { type hw card 0 }
EOF
  chmod 644 "$work/planted.conf" "$work/libasound_module_pcm_planted.so"
  python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \
    "$home/runtime/pipewire-0"
  chown "$user:" "$home/runtime/pipewire-0"
  SDL_AUDIODRIVER=alsa run_as "$user" "$home/cache" \
    "mount --bind $work/planted.conf /usr/share/alsa/alsa.conf"
  local pid=$!
  player_runtime "$pid" >/dev/null
  sleep 3
  tr '\0' '\n' <"/proc/$pid/environ" >"$work/environ"
  stop "$pid"
  rm "$home/runtime/pipewire-0"
  [ ! -e "$work/mark-alsa" ] || fail "the carried ALSA loaded the system's plugin"
  [ "$(grep -c "pipewire-pulse" "$work/$user.err")" -eq 1 ] ||
    fail "no one line on PipeWire without its PulseAudio service: $(cat "$work/$user.err")"
  grep -qx "SDL_APP_NAME=Quiet-Lake" "$work/environ" ||
    fail "the sound stream is not named after the novel"
  echo "launcher-safety: the host's ALSA plugins stay out, the missing PulseAudio service is told"
}

me=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  id "$stranger_account" >/dev/null 2>&1 ||
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
      "$stranger_account"
  pairs=("$me $stranger_account" "$stranger_account $me")
else
  pairs=("$me")
fi
for pair in "${pairs[@]}"; do
  read -r user stranger <<<"$pair"
  [ -n "${stranger:-}" ] && stranger_cache "$user" "$stranger"
  own_cache "$user"
  noexec_cache "$user"
  killed_start "$user"
  host_sound "$user"
done
