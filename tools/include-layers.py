#!/usr/bin/env python3
"""Fails when a source file includes what its folder's layer may not.

The portable core (src/core) is built for every platform: it includes the C++ standard library,
the header-only libraries it compiles in, and its own headers, nothing else (no Qt, SDL,
FluidSynth, GdkPixbuf, X11, and none of the desktop's platform code). Each include that breaks
the rule is printed with its file and line.

Usage: include-layers.py SOURCE_ROOT
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
SOURCE_SUFFIXES = {".cpp", ".h"}
# The standard library's headers have plain names (<string>, <cstdint>, <string_view>).
STANDARD_HEADER = re.compile(r"^[a-z_]+$")
# Header-only libraries the core compiles in on every platform.
CORE_LIBRARIES = {"stb/stb_image.h", "stb/stb_truetype.h"}


def core_violations(root):
    """Each include of a core source file that the core may not have."""
    for path in sorted((root / "core").rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            kind, name = match.groups()
            allowed = (name.startswith("core/") if kind == '"'
                       else STANDARD_HEADER.match(name) or name in CORE_LIBRARIES)
            if not allowed:
                line = text.count("\n", 0, match.start()) + 1
                closing = ">" if kind == "<" else '"'
                yield f"{path.relative_to(root)}:{line}: the core may not include {kind}{name}{closing}"


def main():
    root = Path(sys.argv[1])
    violations = list(core_violations(root))
    for violation in violations:
        print(violation)
    return 1 if violations else 0


if __name__ == "__main__":
    sys.exit(main())
