#!/bin/sh
# Runs a command on a virtual X display of its own (Xvfb, 1280x800, no window manager) with Qt's X11 platform, as
# the program runs on an installer's machine where no window manager has started: nothing makes a window active
# but the program itself. The display ends with the command; its exit status is the command's.
#   scripts/with-xvfb.sh <command> [arguments...]
set -eu
work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkfifo "$work/display"
# Xvfb picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/log" &
xvfb=$!
read -r number <"$work/display" || true
if [ -z "${number:-}" ]; then
    echo "with-xvfb.sh: Xvfb did not start" >&2
    cat "$work/log" >&2
    exit 1
fi
status=0
DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
