#!/usr/bin/env bash
# Run by the harness once the title window is up: after the title and the
# birth, Alt+E opens the Events menu and F feeds the pet; the four eating frames
# then show on the device's screen.
#
#   feed_by_keyboard.sh ASSET_DIR SHOT_DIR
set -euo pipefail
here="$(dirname "$0")"
assets="$1" shots="$2"
mkdir -p "$shots"

sleep 8  # the title's five seconds and the birth's three
main="$(xdotool search --onlyvisible --name '^Quibbotron$' | tail -n 1)"
xdotool windowfocus --sync "$main"
xdotool key alt+e
sleep 0.5
import -window root "$shots/menu.png"
xdotool key f

seen=()
for i in $(seq 1 16); do
    sleep 0.25
    import -window root "$shots/$i.png"
    for frame in 1 2 3 4; do
        "$here/region_matches.sh" "$shots/$i.png" 239 252 "$assets/Eating$frame.bmp" 2>/dev/null && seen[$frame]=1
    done
done
echo "eating frames seen: ${!seen[*]}"
[ "${#seen[@]}" -eq 4 ]
