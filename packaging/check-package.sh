#!/usr/bin/env bash
# Installs the Debian package on a clean Debian system and uses it as an author would: the
# system is a scratch root made by debootstrap from Debian's own packages (made once, then
# reused); inside it the package goes in with dpkg -i and apt-get install -f, the installed editor
# checks and builds the installed sample novel, and the built program plays it to its end under
# Xvfb, driven by real key strokes. Needs root.
#   check-package.sh PACKAGE.deb SCRATCH_ROOT
set -euo pipefail

deb=$(realpath "$1")
root=$2
here=$(dirname "$(realpath "$0")")

if [ ! -x "$root/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
mountpoint -q "$root/dev" || mount --bind /dev "$root/dev"
trap 'umount -l "$root/dev" "$root/proc" || true' EXIT

cp "$deb" "$root/tmp/zunta.deb"
cp "$here/../tests/editor/compile/play-to-end.sh" "$root/tmp/play-to-end.sh"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 bash -c "$1"; }

echo "== installing the package"
in_root 'export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  dpkg -i /tmp/zunta.deb || true
  apt-get install -f -y -q --no-install-recommends
  dpkg -s zunta | grep -E "^(Status|Depends|Recommends):"'

echo "== what it installed"
in_root 'set -e
  zuntaedit --version
  for f in /usr/bin/zunta /usr/bin/zuntaedit /usr/share/zunta/ZUNTA.lib /usr/share/zunta/hinagata.txt \
      /usr/share/zunta/black.gif /usr/share/applications/zunta.desktop \
      /usr/share/applications/zuntaedit.desktop /usr/share/mime/packages/zunta-project.xml \
      /usr/share/icons/hicolor/scalable/apps/zunta.svg /usr/share/icons/hicolor/scalable/apps/zuntaedit.svg \
      /usr/share/zunta/samples/demo/demo.QRX; do test -e "$f" || { echo "missing $f"; exit 1; }; done
  cmp /usr/bin/zunta /usr/share/zunta/ZUNTA.lib && echo "ZUNTA.lib is the player"'

echo "== the installed editor checks and builds the installed sample novel; the program plays it"
in_root 'export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -q --no-install-recommends xvfb xauth xdotool >/dev/null
  set -e
  work=$(mktemp -d); export XDG_CONFIG_HOME=$work/config ZUNTA_WINDOWS_DIR=$work/windows SDL_AUDIODRIVER=dummy
  cp -r /usr/share/zunta/samples/demo "$work/novel"
  QT_QPA_PLATFORM=offscreen zuntaedit --check "$work/novel/demo.QRX"
  QT_QPA_PLATFORM=offscreen zuntaedit --build "$work/novel/demo.QRX"
  mkdir "$work/reader"; cp "$work/novel/Demo.EXE" "$work/reader/novel"
  xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash /tmp/play-to-end.sh "$work/reader/novel"
  test -f "$work/windows/demo.dat" && echo "played to the end and saved"'
