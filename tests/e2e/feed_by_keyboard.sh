#!/usr/bin/env bash
# Run by the harness once the title window is up: after the title and the
# birth, Alt+E opens the Events menu and F feeds the pet; the eating frames then
# show on the device's screen. Frames 1 to 3 stand 700 ms each; the fourth
# stays only until the next check-up, which may come at once, so it is not
# required. The device's screen is sampled all through the meal and the
# samples are compared afterwards, so no frame is missed on a busy machine.
#
#   feed_by_keyboard.sh ASSET_DIR SHOT_DIR SAMPLER
set -euo pipefail
here="$(dirname "$0")"
assets="$1" shots="$2" sampler="$3"
rm -rf "$shots"
mkdir -p "$shots/meal"

"$here/open_events_menu.sh" "$assets" "$shots" >/dev/null
import -window root "$shots/menu.png"
w="$(identify -format '%w' "$assets/Eating1.bmp")"
h="$(identify -format '%h' "$assets/Eating1.bmp")"
"$sampler" 239 252 "$w" "$h" 20 4000 "$shots/meal" &
sampling=$!
xdotool key f
wait "$sampling"

seen=()
for sample in "$shots"/meal/*.ppm; do
    for frame in 1 2 3 4; do
        "$here/region_matches.sh" "$sample" 0 0 "$assets/Eating$frame.bmp" 2>/dev/null && seen[$frame]=1
    done
done
echo "eating frames seen: ${!seen[*]}"
[ -n "${seen[1]:-}" ] && [ -n "${seen[2]:-}" ] && [ -n "${seen[3]:-}" ]
