#!/usr/bin/env bash
# Runs a command on a fresh Xvfb display of its own and ends the server after.
# Xvfb picks a free display itself (-displayfd) and says which once it listens,
# so any number of runs, from any number of build folders, can start at once
# (xvfb-run -a can hand the same display to two runs started together). The
# server never resets: a reset, when its last client leaves, refuses the next
# one for a moment.
#
#   with_xvfb.sh WxHxDEPTH COMMAND [ARG]...
set -euo pipefail
screen="$1"
shift
work="$(mktemp -d)"
xvfb=""
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 1 200); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
status=0
"$@" || status=$?
exit "$status"
