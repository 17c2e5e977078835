# Running a script under an X server of its own. Sourced by the tests and measurements that put
# real windows on a screen.

# inside_xvfb WIDTHxHEIGHT SCRIPT ARGUMENTS...: runs the script again with bash, with its
# arguments, under an Xvfb server of its own with a screen of that size, unless it runs inside one
# already; returns only there. Qt's programs draw on that server, whatever platform the caller
# chose for others.
inside_xvfb() {
  local size=$1
  shift
  if [ -z "${ZUNTA_INSIDE_XVFB:-}" ]; then
    export ZUNTA_INSIDE_XVFB=1 QT_QPA_PLATFORM=xcb
    exec xvfb-run -a -s "-screen 0 ${size}x24 -noreset" bash "$@"
  fi
}
