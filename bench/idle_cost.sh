#!/usr/bin/env bash
# Run by hand: what a pet left alone costs. The game (title, birth, then the
# main window at rest) and a bare Qt window run side by side under Xvfb with
# SDL's dummy audio driver; once the pet is born, the CPU time each process
# spends over SPAN seconds is read from /proc and printed as a share of one core.
# /proc counts in clock ticks (10 ms), so a longer span reads finer.
#
#   bench/idle_cost.sh [SPAN] [GAME]   (after scripts/build; SPAN 30 s, GAME build/bin/quibbotron)
set -euo pipefail
if [ "${1:-}" != "--inside" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside "$@"
fi
top="$(cd "$(dirname "$0")/.." && pwd)"
span="${2:-30}"
game="${3:-$top/build/bin/quibbotron}"
bare="$top/build/bin/bare_qt_window"
export SDL_AUDIODRIVER=dummy

"$game" >/dev/null 2>&1 &
game_pid=$!
"$bare" >/dev/null 2>&1 &
bare_pid=$!
trap 'kill "$game_pid" "$bare_pid" 2>/dev/null || true' EXIT

# The title's five seconds, the birth's three, then the first check-up at rest.
sleep 10

# utime + stime of the whole process, dead threads included, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
game_start=$(ticks "$game_pid")
bare_start=$(ticks "$bare_pid")
sleep "$span"
game_used=$(($(ticks "$game_pid") - game_start))
bare_used=$(($(ticks "$bare_pid") - bare_start))

hz=$(getconf CLK_TCK)
share() { awk -v t="$1" -v hz="$hz" -v s="$span" 'BEGIN { printf "%.3f", 100 * t / hz / s }'; }
echo "idle over ${span} s (one tick = $(share 1) %):"
echo "  game:           $(share "$game_used") % of a core ($game_used ticks)"
echo "  bare Qt window: $(share "$bare_used") % of a core ($bare_used ticks)"
