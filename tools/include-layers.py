#!/usr/bin/env python3
"""Fails when a source file includes what its folder's layer may not.

The portable core (src/core) is built for every platform: it includes the C++ standard library,
the header-only libraries it compiles in, and its own headers, nothing else (no Qt, SDL,
FluidSynth, GdkPixbuf, X11, and none of the desktop's platform code).

The player (src/player) is built in layers, one library per folder: a folder includes the
player's folders below it and never one above, so no two folders depend on each other. Besides
its own folders the player includes the libraries below it (core, common, platform, boundformat).

Each include that breaks a rule is printed with its file and line.

Usage: include-layers.py SOURCE_ROOT
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.MULTILINE)
SOURCE_SUFFIXES = {".cpp", ".h"}
# The standard library's headers have plain names (<string>, <cstdint>, <string_view>).
STANDARD_HEADER = re.compile(r"^[a-z_]+$")
# Header-only libraries the core compiles in on every platform.
CORE_LIBRARIES = {"stb/stb_image.h", "stb/stb_truetype.h"}


# The player's folders, each with the player's folders it may include: those below it. The
# player's own folder (the window and the parts put together, main.cpp) stands above them all.
PLAYER_LAYERS = {
    "bound": set(),
    "engine": {"bound"},
    "sound": {"engine", "bound"},
    "presentation": {"engine", "bound"},
    "interaction": {"presentation", "engine", "bound"},
    "reader": {"interaction", "presentation", "sound", "engine", "bound"},
}
PLAYER_TOP = set(PLAYER_LAYERS)
# The libraries below the player, which any of its folders may include.
PLAYER_LIBRARIES = ("core/", "common/", "platform/", "boundformat/")


def includes(folder):
    """Each include of the sources below folder: the file, its line, the bracket and the name."""
    for path in sorted(folder.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            kind, name = match.groups()
            yield path, text.count("\n", 0, match.start()) + 1, kind, name


def spelled(kind, name):
    """The include's name as written, between its brackets or quotes."""
    return f"<{name}>" if kind == "<" else f'"{name}"'


def core_violations(root):
    """Each include of a core source file that the core may not have."""
    for path, line, kind, name in includes(root / "core"):
        allowed = (name.startswith("core/") if kind == '"'
                   else STANDARD_HEADER.match(name) or name in CORE_LIBRARIES)
        if not allowed:
            yield f"{path.relative_to(root)}:{line}: the core may not include {spelled(kind, name)}"


def player_violations(root):
    """Each include of a player source file of a folder not below its own."""
    player = root / "player"
    for path, line, kind, name in includes(player):
        if kind != '"' or name.startswith(PLAYER_LIBRARIES):
            continue
        inner = path.relative_to(player).parts
        folder = inner[0] if len(inner) > 1 else None
        below = PLAYER_LAYERS.get(folder, set()) if folder else PLAYER_TOP
        target = name.split("/")
        target_folder = target[1] if len(target) > 2 else None
        allowed = target[0] == "player" and (target_folder == folder or target_folder in below)
        if not allowed:
            where = f"the player's {folder}" if folder else "the player"
            yield f"{path.relative_to(root)}:{line}: {where} may not include {spelled(kind, name)}"


def main():
    root = Path(sys.argv[1])
    violations = list(core_violations(root)) + list(player_violations(root))
    for violation in violations:
        print(violation)
    return 1 if violations else 0


if __name__ == "__main__":
    sys.exit(main())
