#!/usr/bin/env bash
# Run by hand: random play of the whole game for a simulated day on the
# virtual clock, a few seeds one after another; each prints its steps per
# second, the windows it played and any fault it found.
#
#   bench/random_play_day.sh [SEED]...   (after scripts/build; seeds 1 2 3 by default)
set -euo pipefail
player="$(cd "$(dirname "$0")/.." && pwd)/build/bin/random_player"
[ $# -gt 0 ] || set -- 1 2 3
status=0
for seed in "$@"; do
    /usr/bin/time -f "peak memory: %M kB" "$player" --seed "$seed" --minutes 1440 || status=1
done
exit "$status"
