#!/usr/bin/env python3
"""The include check run on small source trees, one include each: what it lets pass and what it
rejects, with the file and line it names.

Usage: include_layers_test.py CHECKER
"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = None

# (file below the source root, the include line, the message expected, or None when it passes)
CASES = [
    ("player/reader/Backlog.cpp", '#include "player/engine/Jumps.h"', None),
    ("player/interaction/Choice.cpp", '#include "player/presentation/Pages.h"', None),
    ("player/sound/Music.cpp", '#include "player/bound/ElfImage.h"', None),
    ("player/PlayerWindow.cpp", '#include "player/reader/ReaderLayer.h"', None),
    ("player/main.cpp", '#include "player/PlayerWindow.h"', None),
    ("player/engine/Jumps.cpp", '#include "common/Cp932.h"', None),
    ("player/engine/Jumps.cpp", "#include <QString>", None),
    ("core/text/Layout.cpp", '#include "core/text/Layout.h"', None),
    ("core/text/Layout.cpp", "#include <string_view>", None),
    ("player/engine/Jumps.cpp", '#include "player/reader/Backlog.h"',
     'the player\'s engine may not include "player/reader/Backlog.h"'),
    ("player/bound/ElfImage.cpp", '#include "player/engine/PlayerState.h"',
     'the player\'s bound may not include "player/engine/PlayerState.h"'),
    ("player/presentation/TextOutput.cpp", '#include "player/interaction/InputWait.h"',
     'the player\'s presentation may not include "player/interaction/InputWait.h"'),
    ("player/sound/Volume.cpp", '#include "player/presentation/Pages.h"',
     'the player\'s sound may not include "player/presentation/Pages.h"'),
    ("player/reader/Backlog.h", '#include "player/PlayerWindow.h"',
     'the player\'s reader may not include "player/PlayerWindow.h"'),
    ("player/reader/Backlog.h", '#include "editor/ui/EditingWindow.h"',
     'the player\'s reader may not include "editor/ui/EditingWindow.h"'),
    ("player/newfolder/Part.cpp", '#include "player/engine/Jumps.h"',
     'the player\'s newfolder may not include "player/engine/Jumps.h"'),
    ("core/text/Layout.cpp", "#include <QString>", "the core may not include <QString>"),
    ("core/text/Layout.cpp", '#include "platform/Clock.h"',
     'the core may not include "platform/Clock.h"'),
]


class IncludeLayersTest(unittest.TestCase):
    def test_each_include(self):
        for file, include, expected in CASES:
            with self.subTest(file=file, include=include), tempfile.TemporaryDirectory() as root:
                path = Path(root) / file
                path.parent.mkdir(parents=True)
                # The include stands on line 3, behind a comment and a blank line.
                path.write_text(f"// A source file.\n\n{include}\n", encoding="utf-8")
                run = subprocess.run([sys.executable, CHECKER, root], capture_output=True,
                                     text=True, check=False)
                if expected is None:
                    self.assertEqual(run.returncode, 0, run.stdout)
                    self.assertEqual(run.stdout, "")
                else:
                    self.assertEqual(run.returncode, 1)
                    self.assertEqual(run.stdout, f"{file}:3: {expected}\n")


if __name__ == "__main__":
    CHECKER = sys.argv.pop(1)
    unittest.main()
