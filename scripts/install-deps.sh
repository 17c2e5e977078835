#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the kit needs.
# This is the one list of them; it installs only what is missing.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config clang-format
  # windows, drawing, pictures, fonts, settings, dialogs
  qt6-base-dev qt6-base-dev-tools
  # the programs' texts in English for readers whose locale is not Japanese (lrelease, lupdate)
  qt6-l10n-tools
  # Qt's own buttons and dialogs in Japanese (qtbase_ja)
  qt6-translations-l10n
  # the Caps Lock state for the editor's status bar
  libx11-dev
  # the core's picture decoders for PNG, JPEG and GIF (stb_image, compiled into the core)
  libstb-dev
  # Japanese faces standing in for the Windows ones (fixed-width and proportional Gothic)
  fonts-ipafont-gothic fonts-horai-umefont
  # the static zstd library of the launcher in front of built programs, which unpacks their
  # compressed run-time, and the static OpenSSL library whose SHA-256 checks what it unpacked
  libzstd-dev libssl-dev
  # ALSA's card and device definitions that the run-time carries
  libasound2-data
  # trimming ICU's data library in that run-time to what the player uses
  icu-devtools
  # music and sound effects
  libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
  # tests and benchmarks, headless runs, screen captures and screenshots
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-apps imagemagick
  # real key strokes for the end-to-end runs of built programs and the editor; finding them
  xdotool procps
  # a window manager that frames windows, and reading its properties, for the window placement test
  openbox x11-utils
  # the sanitizer build and the fuzz targets (make sanitize, make fuzz)
  clang libclang-rt-14-dev llvm
  # measuring the loudness of captured sound in the benchmarks
  sox
  # timing the frames a window shows after a click (bench/frame-pacing.sh)
  libxdamage-dev libxtst-dev
  # the test that no source file includes itself back through others
  python3
  # checking the Debian package on a clean system (packaging/check-package.sh), its policy
  # (lintian), its AppStream metadata (appstreamcli) and its manual pages; compressing them
  debootstrap lintian appstream man-db gzip
  # the shell completion's test
  bash-completion
  # the carrying program's safety test: a second user (useradd), running as that user and in
  # mount namespaces of its own (setpriv, unshare), a planted ALSA plugin built with the C
  # compiler above
  passwd util-linux
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
