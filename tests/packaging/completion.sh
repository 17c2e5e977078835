#!/usr/bin/env bash
# The bash completion of both programs, run as bash runs it on a Tab: options come from the
# programs' own --help, then the files each program takes and folders.
#   completion.sh PROGRAM_DIR COMPLETION_FILE
# Completion functions return non-zero when nothing matches, as bash expects: no errexit here.
export PATH="$(realpath "$1"):$PATH"
completion=$(realpath "$2")
source /usr/share/bash-completion/bash_completion
source "$completion"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir novel
touch top.txt notes.md demo.QRX old.qrx

failed=0
# complete WORDS... EXPECTED: completes the last word of the line and compares the sorted answers.
complete_line() {
  local expected=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  "_${COMP_WORDS[0]}" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' ')
  if [ "$got" != "$expected" ]; then
    echo "'${COMP_LINE}': expected '$expected', got '$got'" >&2
    failed=1
  fi
}

complete_line "--root" zunta --r
complete_line "--help" zunta --h
complete_line "--version" zunta --v
complete_line "novel top.txt" zunta ""
complete_line "novel" zunta --root ""
complete_line "--check" zuntaedit --c
complete_line "--build" zuntaedit --b
complete_line "--exe" zuntaedit --build demo.QRX --e
complete_line "demo.QRX novel old.qrx" zuntaedit ""
complete_line "demo.QRX novel old.qrx" zuntaedit --check ""
complete_line "" zuntaedit --build demo.QRX --exe ""
exit $failed
