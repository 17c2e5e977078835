#!/usr/bin/env bash
# Gathers everything the player loads that a bare Linux desktop lacks into one folder, the
# run-time that built novels carry:
#   zunta                     the player, stripped
#   lib/                      every shared library it loads (also those it opens on first use),
#                             the dynamic loader and the C library, under their sonames
#   lib/qt.conf               points Qt at the plugins and translations below
#   plugins/                  Qt's X11 and offscreen platform plugins, its input method plugins
#   translations/             Qt's own Japanese texts
#   alsa/                     ALSA's definitions of cards and devices, a main file that loads
#                             nothing of the system's, and an empty plugin folder
#   fonts/, fonts.conf        one Japanese face and a font configuration that knows only it
#   licenses/                 the kit's own licence and the copyright file of every Debian
#                             package a piece comes from
# and, into a second folder, the General MIDI SoundFont with its copyright file.
#
# Usage: collect-runtime.sh PLAYER RUNTIME_DIR SOUNDFONT_DIR
set -euo pipefail

player=$1
kit=$(cd "$(dirname "$0")/../.." && pwd)
out=$2
sfout=$3
multiarch=/usr/lib/x86_64-linux-gnu
qtplugins=$multiarch/qt6/plugins

rm -rf "$out" "$sfout"
mkdir -p "$out/lib" "$out/plugins/platforms" "$out/translations" "$out/fonts" "$out/licenses" \
  "$sfout/licenses"

# The files whose libraries are gathered: the player, the libraries it opens when first needed,
# and the plugins and modules the libraries themselves open.
install -m 755 "$player" "$out/zunta"
strip "$out/zunta"
late=(libSDL2-2.0.so.0 libSDL2_mixer-2.0.so.0 libfluidsynth.so.3)
install -m 644 "$qtplugins/platforms/libqxcb.so" "$qtplugins/platforms/libqoffscreen.so" \
  "$out/plugins/platforms/"
# Input methods (IBus, compose keys), so that readers type Japanese into the player's input box.
mkdir -p "$out/plugins/platforminputcontexts"
install -m 644 "$qtplugins"/platforminputcontexts/*.so "$out/plugins/platforminputcontexts/"
roots=("$out/zunta" "$out"/plugins/*/*.so)
for name in "${late[@]}"; do
  roots+=("$multiarch/$name")
done

# Every library the roots load, found by the system's loader, copied under its soname.
declare -A sources=()
for root in "${roots[@]}"; do
  while read -r soname path; do
    sources[$soname]=$path
  done < <(ldd "$root" | awk '$2 == "=>" && $3 ~ /^\// { print $1, $3 }')
done
for name in "${late[@]}"; do
  sources[$name]=$multiarch/$name
done
loader=$(ldd "$out/zunta" | awk '/ld-linux-x86-64/ { print $1 }')
sources[ld-linux-x86-64.so.2]=$loader
for soname in "${!sources[@]}"; do
  install -m 755 "$(readlink -f "${sources[$soname]}")" "$out/lib/$soname"
done
strip --strip-unneeded "$out"/lib/*.so* "$out"/plugins/*/*.so

# ICU's data library, which Qt Core needs, is 31 MB of locale, collation, time zone, break and
# transliteration data that the player never asks for (it shows Qt's own locale data and converts
# text by its own tables). The run-time carries a data library of the same name and symbol that
# keeps the rest: the character converters, normalisation and character properties.
icudata=$(basename "$out"/lib/libicudata.so.*)
version=${icudata#libicudata.so.}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/small"
objcopy -O binary --only-section=.rodata "$out/lib/$icudata" "$work/icudt${version}l.dat"
icupkg -l "$work/icudt${version}l.dat" |
  grep -E '^(brkitr|coll|curr|lang|rbnf|region|translit|unit|zone)/|^[a-z]{2,3}(_[A-Za-z0-9_]+)?\.res$' \
    >"$work/unused.txt"
icupkg -r "$work/unused.txt" "$work/icudt${version}l.dat" "$work/small/icudt${version}l.dat"
cat >"$work/data.S" <<EOF
  .section .rodata
  .globl icudt${version}_dat
  .type icudt${version}_dat, @object
  .balign 16
icudt${version}_dat:
  .incbin "$work/small/icudt${version}l.dat"
  .size icudt${version}_dat, .-icudt${version}_dat
  .section .note.GNU-stack,"",@progbits
EOF
gcc -shared -nostdlib -Wl,-soname,"$icudata" -o "$out/lib/$icudata" "$work/data.S"

# Qt reads qt.conf beside the program it runs as: the loader in lib/.
cat > "$out/lib/qt.conf" <<'EOF'
[Paths]
Prefix = ..
Plugins = plugins
Translations = translations
EOF
install -m 644 /usr/share/qt6/translations/qtbase_ja.qm "$out/translations/"

# ALSA without the system's configuration: the first hooks of its main file load /etc/asound.conf,
# ~/.asoundrc and the conf.d folders, where PipeWire and PulseAudio route the default device
# through plugins of their own; those would load the system's libraries into the carried C
# library. The launcher points ALSA at this folder and at the empty plugin folder.
mkdir -p "$out/alsa/plugins"
cp -r /usr/share/alsa/cards /usr/share/alsa/pcm "$out/alsa/"
awk '/^@hooks \[/ { skip = 1 } !skip { print } skip && /^\]/ { skip = 0 }' /usr/share/alsa/alsa.conf \
  >"$out/alsa/alsa.conf"

font=/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
install -m 644 "$font" "$out/fonts/"
cat > "$out/fonts.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir prefix="relative">fonts</dir>
  <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>
EOF

# The copyright file of every package that a gathered file comes from.
licenses() {
  local target=$1
  shift
  for file in "$@"; do
    dpkg -S "$(readlink -f "$file")" 2>/dev/null || dpkg -S "$file"
  done | cut -d: -f1 | sort -u | while read -r package; do
    install -m 644 "/usr/share/doc/$package/copyright" "$target/$package.txt"
  done
}
libs=()
for soname in "${!sources[@]}"; do
  libs+=("${sources[$soname]}")
done
licenses "$out/licenses" "${libs[@]}" "$qtplugins/platforms/libqxcb.so" \
  "$qtplugins/platforminputcontexts/libibusplatforminputcontextplugin.so" \
  /usr/share/qt6/translations/qtbase_ja.qm /usr/share/alsa/alsa.conf "$font"
install -m 644 "$kit/LICENSE" "$out/licenses/zunta.txt"

soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
install -m 644 "$soundfont" "$sfout/"
licenses "$sfout/licenses" "$soundfont"
