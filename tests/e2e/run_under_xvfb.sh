#!/usr/bin/env bash
# Starts a game executable under Xvfb the way a player would: the executable is
# copied into a fresh folder beside a copy of the asset folder (as quibboimg/),
# the harness waits for a window with the given caption, takes a screenshot of
# the whole screen and checks pixels of it (screen coordinates).
#
#   run_under_xvfb.sh --exe PATH --assets DIR --caption TEXT --shot OUT.png
#                     [--pixel X,Y,RRGGBB]... [--act 'shell command'] [--expect-exit]
#
# --act runs after the screenshot, with DISPLAY and WID (the window) set, say to
# click with xdotool. With --expect-exit the program must then end by itself
# with status 0; otherwise it is sent SIGTERM and must end from that. Either
# way the test fails when the program's standard error holds a sanitizer
# report; that output is shown at the end.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ "${1:-}" != "--inside" ]; then
    exec "$here/../with_xvfb.sh" 1024x768x24 bash "$0" --inside "$@"
fi
shift

exe="" assets="" caption="" shot="" act="" expect_exit=0
pixels=()
while [ $# -gt 0 ]; do
    case "$1" in
        --exe) exe="$2"; shift 2 ;;
        --assets) assets="$2"; shift 2 ;;
        --caption) caption="$2"; shift 2 ;;
        --shot) shot="$2"; shift 2 ;;
        --pixel) pixels+=("$2"); shift 2 ;;
        --act) act="$2"; shift 2 ;;
        --expect-exit) expect_exit=1; shift ;;
        *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done
[ -n "$exe" ] && [ -n "$assets" ] && [ -n "$caption" ] && [ -n "$shot" ] || { echo "missing argument" >&2; exit 2; }

home="$(mktemp -d)"
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT

# The system's D-Bus library keeps memory to the end of the program: not ours.
export LSAN_OPTIONS="suppressions=$here/../lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cp "$exe" "$home/"
cp -r "$assets" "$home/quibboimg"
"$home/$(basename "$exe")" >"$home/stdout.log" 2>"$home/stderr.log" &
pid=$!

if ! WID="$(timeout 20 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -n 1)"; then
    echo "no window \"$caption\" appeared" >&2
    cat "$home/stderr.log" >&2
    exit 1
fi
export WID
sleep 1  # let it paint
import -window root "$shot"
echo "screenshot: $shot"

failed=0
for p in "${pixels[@]}"; do
    IFS=, read -r x y want <<<"$p"
    got="$(convert "$shot" -format "%[hex:u.p{$x,$y}]" info:)"
    got="${got:0:6}"
    if [ "${got^^}" != "${want^^}" ]; then
        echo "pixel $x,$y is $got, not $want" >&2
        failed=1
    fi
done

if [ -n "$act" ] && ! bash -c "$act"; then
    echo "the action failed: $act" >&2
    failed=1
fi

ended_within() {
    for _ in $(seq 1 "$(($1 * 10))"); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}
# The status the program must end with: 0 when it ends by itself, else that of SIGTERM.
want_status=0
if [ "$expect_exit" = 1 ]; then
    ended_within 10 || { echo "the program did not end by itself" >&2; failed=1; }
else
    want_status=$((128 + 15))
    kill -TERM "$pid"
    ended_within 5 || { echo "the program ignored SIGTERM" >&2; failed=1; }
fi
status=0
if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    wait "$pid" || true
else
    wait "$pid" || status=$?
    if [ "$status" != "$want_status" ]; then
        echo "the program ended with status $status, not $want_status" >&2
        failed=1
    fi
fi
pid=""
if grep -qE "^(==[0-9]+==ERROR: [A-Za-z]+Sanitizer|SUMMARY: [A-Za-z]+Sanitizer)|runtime error: " "$home/stderr.log"; then
    echo "the program's standard error holds a sanitizer report" >&2
    failed=1
fi
if [ -s "$home/stderr.log" ]; then
    echo "--- the program's standard error:"
    cat "$home/stderr.log"
fi
exit "$failed"
