#!/usr/bin/env python3
"""Each program's manual page lists exactly the options its --help lists, in both languages of
--help: English under a C locale, Japanese under a Japanese one.

    manual-matches-help.py PROGRAM_DIR MANUAL_DIR PROGRAM...

A new option therefore needs its line in the usage text, its English translation and its entry in
the OPTIONS section of the manual page.
"""
import os
import re
import subprocess
import sys

# An option: one or two dashes and a letter, not part of a longer word ("Shift-JIS").
OPTION = re.compile(r"(?<![\w-])(--?[A-Za-z][\w-]*)")
JAPANESE = re.compile(r"[\u3040-\u30ff\u4e00-\u9fff]")
LOCALES = {"C.UTF-8": False, "ja_JP.UTF-8": True}


def usage(program, locale):
    env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANG")}
    env["LC_ALL"] = locale
    env.pop("DISPLAY", None)
    return subprocess.run([program, "--help"], env=env, check=True, capture_output=True,
                          text=True, encoding="utf-8").stdout


def manual_options(path):
    """The options named in the OPTIONS section of a manual page written in roff."""
    text = open(path, encoding="utf-8").read()
    section = re.search(r"^\.SH OPTIONS\n(.*?)(?=^\.SH )", text, re.M | re.S)
    if not section:
        raise SystemExit(f"{path}: no OPTIONS section")
    plain = re.sub(r"\\f[BIRP]", "", section.group(1)).replace("\\-", "-")
    return set(OPTION.findall(plain))


def main():
    program_dir, manual_dir, programs = sys.argv[1], sys.argv[2], sys.argv[3:]
    failures = []
    for name in programs:
        manual = os.path.join(manual_dir, name + ".6")
        documented = manual_options(manual)
        for locale, japanese in LOCALES.items():
            text = usage(os.path.join(program_dir, name), locale)
            listed = set(OPTION.findall(text))
            if listed != documented:
                failures.append(f"{manual}: options differ from {name} --help under {locale}: "
                                f"only in --help {sorted(listed - documented)}, "
                                f"only in the manual {sorted(documented - listed)}")
            if bool(JAPANESE.search(text)) != japanese:
                language = "Japanese" if japanese else "English (a text lacks its translation)"
                failures.append(f"{name} --help under {locale} is not {language}:\n{text}")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
