#!/usr/bin/env bash
# Run by the harness once the title window is up: after the title and the
# birth, Events, Load brings back a pet worth $1001; its next check-up opens
# "You Win!" with the pet wired to the TNT box, and the main window goes.
#
#   win_from_saved_pet.sh ASSET_DIR LAYOUT_DIR SHOT_DIR
set -euo pipefail
here="$(dirname "$0")"
assets="$1" layout="$2" shots="$3"
mkdir -p "$shots"

main="$("$here/open_events_menu.sh" "$assets" "$shots")"
xdotool key l
sleep 1
box="$(xdotool search --onlyvisible --name '^Quibbotron$' | grep -v "^$main\$" | tail -n 1)"
[ -n "$box" ] || { echo "no \"Done Loading.\" box" >&2; exit 1; }
xdotool windowfocus --sync "$box"
xdotool key Return

timeout 10 xdotool search --sync --onlyvisible --name '^You Win!$' >/dev/null
sleep 1
import -window root "$shots/you-win.png"
# The client area at 2685, 1935 twips (179, 129 px); the TNT picture at 240, 840.
"$here/region_matches.sh" "$shots/you-win.png" 195 185 "$layout/tnt.png"
"$here/pixel_is.sh" "$shots/you-win.png" 180,130,FFFFFF 556,380,FFFFFF
if xdotool search --onlyvisible --name '^Quibbotron$' >/dev/null; then
    echo "the main window stayed" >&2
    exit 1
fi
