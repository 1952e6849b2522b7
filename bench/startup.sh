#!/usr/bin/env bash
# Run by hand: how soon the title art is on the screen after the game starts,
# and the game's peak memory once the main window is open, over a few runs
# under Xvfb.
#
#   bench/startup.sh [RUNS]   (after scripts/build)
set -euo pipefail
if [ "${1:-}" != "--inside" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside "${1:-5}"
fi
runs="$2"
top="$(cd "$(dirname "$0")/.." && pwd)"
exe="$top/build/bin/quibbotron"
export SDL_AUDIODRIVER=dummy

for run in $(seq 1 "$runs"); do
    start=$(date +%s%N)
    "$exe" >/dev/null 2>&1 &
    pid=$!
    # The title window maps once its first frame is painted; poll finely
    # (xdotool's own --sync waits in half seconds).
    until xdotool search --onlyvisible --name '^Quibbotron$' >/dev/null 2>&1; do sleep 0.005; done
    shown=$(date +%s%N)
    sleep 6.5  # the main window takes over at 5 s
    peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    printf 'run %d: title on screen after %d ms, peak memory %d MB\n' "$run" $(((shown - start) / 1000000)) $((peak_kb / 1024))
done
