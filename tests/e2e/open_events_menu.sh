#!/usr/bin/env bash
# Waits for the title's five seconds and the birth (the last birth frame, then
# the resting picture on the device: the pet is born and the menu open), then
# opens the main window's Events menu with Alt+E and prints that window's id.
#
#   open_events_menu.sh ASSET_DIR SHOT_DIR
set -euo pipefail
here="$(dirname "$0")"
assets="$1" shots="$2"

for picture in Born5.bmp normal.bmp; do
    for _ in $(seq 1 80); do
        sleep 0.1
        import -window root "$shots/waiting.png"
        "$here/region_matches.sh" "$shots/waiting.png" 239 252 "$assets/$picture" 2>/dev/null && break
    done
done
main="$(xdotool search --onlyvisible --name '^Quibbotron$' | tail -n 1)"
xdotool windowfocus --sync "$main"
xdotool key alt+e
sleep 0.5
echo "$main"
