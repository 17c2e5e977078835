#!/usr/bin/env bash
# Checks the Debian package against Debian's policy with lintian (no error and no warning may
# remain), then installs it on a clean Debian system and uses it as an author would: the system
# is a scratch root made by debootstrap from Debian's own packages (made once, then reused);
# inside it the package goes in with dpkg -i and apt-get install -f, both programs answer --help
# in English and in Japanese, man shows both manual pages, the installed editor checks and builds
# the installed sample novel and opens its editing window, and the built program plays it to its
# end under Xvfb, driven by real key strokes: first without the recommended packages (no sound
# libraries), then with them. Needs root.
#   check-package.sh PACKAGE.deb SCRATCH_ROOT
set -euo pipefail

deb=$(realpath "$1")
root=$2
here=$(dirname "$(realpath "$0")")

echo "== lintian"
lintian --fail-on error,warning --display-info "$deb"
echo "lintian: no error, no warning"

if [ ! -x "$root/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
mountpoint -q "$root/dev" || mount --bind /dev "$root/dev"
trap 'umount -l "$root/dev" "$root/proc" || true' EXIT

cp "$deb" "$root/tmp/zunta.deb"
cp "$here/../tests/editor/compile/play-to-end.sh" "$root/tmp/play-to-end.sh"
in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games HOME=/root \
    LANG=C.UTF-8 bash -c "$1"
}

echo "== installing the package"
# A root used before loses the package and what it pulled in (the recommended packages are marked
# as installed automatically below), so that the first play runs without them again.
in_root 'export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get purge -y -q zunta >/dev/null 2>&1 && apt-get autoremove --purge -y -q >/dev/null
  dpkg -i /tmp/zunta.deb || true
  apt-get install -f -y -q --no-install-recommends
  dpkg -s zunta | grep -E "^(Status|Depends|Recommends):"'

echo "== what it installed"
in_root 'set -e
  zuntaedit --version
  for f in /usr/games/zunta /usr/games/zuntaedit /usr/lib/zunta/ZUNTA.lib /usr/share/zunta/hinagata.txt \
      /usr/lib/zunta/ZUNTA.launcher /usr/lib/zunta/ZUNTA.runtime /usr/lib/zunta/ZUNTA.soundfont \
      /usr/share/zunta/black.gif /usr/share/applications/zunta.desktop \
      /usr/share/applications/zuntaedit.desktop /usr/share/mime/packages/zunta-project.xml \
      /usr/share/icons/hicolor/scalable/apps/zunta.svg /usr/share/icons/hicolor/scalable/apps/zuntaedit.svg \
      /usr/share/metainfo/example.c_seed_ed5ee58b.zunta.metainfo.xml \
      /usr/share/bash-completion/completions/zunta /usr/share/bash-completion/completions/zuntaedit \
      /usr/share/man/man6/zunta.6.gz /usr/share/man/man6/zuntaedit.6.gz \
      /usr/share/doc/zunta/copyright /usr/share/doc/zunta/changelog.gz \
      /usr/share/zunta/samples/demo/demo.QRX; do test -e "$f" || { echo "missing $f"; exit 1; }; done
  test "$(readlink -f /usr/lib/zunta/ZUNTA.lib)" = /usr/games/zunta && echo "ZUNTA.lib is the player"'

echo "== --help in the reader's language"
in_root 'set -e
  for program in zunta zuntaedit; do
    LANG=C.UTF-8 $program --help | head -1 | grep "^Usage: $program"
    LANG=ja_JP.UTF-8 $program --help | head -1 | grep "^使い方: $program"
  done'

echo "== the manual pages"
in_root 'export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -q --no-install-recommends man-db >/dev/null
  set -e
  for program in zunta zuntaedit; do
    MANWIDTH=80 man -P cat $program > /tmp/$program.man
    head -3 /tmp/$program.man
    grep -q "^SYNOPSIS" /tmp/$program.man && grep -q "^OPTIONS" /tmp/$program.man
  done'

echo "== the installed editor checks and builds the installed sample novel; both programs play it"
in_root 'export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -q --no-install-recommends xvfb xauth xdotool >/dev/null
  set -e
  work=/tmp/zunta-check
  rm -rf "$work"; mkdir "$work"
  export XDG_CONFIG_HOME=$work/config ZUNTA_WINDOWS_DIR=$work/windows SDL_AUDIODRIVER=dummy
  cp -r /usr/share/zunta/samples/demo "$work/novel"
  QT_QPA_PLATFORM=offscreen zuntaedit --check "$work/novel/demo.QRX"
  QT_QPA_PLATFORM=offscreen zuntaedit --build "$work/novel/demo.QRX"
  QT_QPA_PLATFORM=offscreen zuntaedit --build "$work/novel/demo.QRX" --exe Lean.EXE --lean
  mkdir "$work/reader"
  cp "$work/novel/Demo.EXE" "$work/reader/novel"
  cp "$work/novel/Lean.EXE" "$work/reader/lean"
  for program in novel lean; do
    rm -f "$work/windows/demo.dat"
    xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash /tmp/play-to-end.sh "$work/reader/$program"
    test -f "$work/windows/demo.dat" && echo "$program: played to the end and saved"
  done
  xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c "zuntaedit \"$work/novel/demo.QRX\" &
    timeout 60 xdotool search --sync --onlyvisible --pid \$! >/dev/null && kill \$!"
  echo "the editing window opened on the project"'

echo "== with the recommended packages the lean program plays with the system's sound libraries"
in_root 'export DEBIAN_FRONTEND=noninteractive
  recommended=$(dpkg-query -W -f="\${Recommends}" zunta | tr -d ,)
  apt-get install -y -q $recommended >/dev/null
  apt-mark auto $recommended >/dev/null
  set -e
  work=/tmp/zunta-check
  export XDG_CONFIG_HOME=$work/config ZUNTA_WINDOWS_DIR=$work/windows SDL_AUDIODRIVER=dummy
  rm -f "$work/windows/demo.dat"
  xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash /tmp/play-to-end.sh "$work/reader/lean" \
    2> "$work/errors"
  cat "$work/errors"
  if grep "cannot open shared object file" "$work/errors"; then exit 1; fi
  test -f "$work/windows/demo.dat" && echo "played to the end with sound and saved"'
