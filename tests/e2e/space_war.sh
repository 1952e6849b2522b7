#!/usr/bin/env bash
# Run by the harness once the title window is up: a click on the title opens the
# main window, a click on its red ground opens Space War. The duel stands black
# with the pet's jet at its place; "8" lifts the jet by 5 pixels and "s" sends a
# blue laser (pure blue, a colour neither jet uses) off its right edge.
#
#   space_war.sh LAYOUT_DIR SHOT_DIR
set -euo pipefail
here="$(dirname "$0")"
layout="$1" shots="$2"
mkdir -p "$shots"

xdotool mousemove 300 300 click 1
sleep 1
xdotool mousemove 50 140 click 1
duel="$(timeout 10 xdotool search --sync --onlyvisible --name '^Space War$' | head -n 1)"
sleep 0.5
import -window root "$shots/opened.png"
# The client area stands at 84, 171 on the screen, 407 x 240; the pet's jet at 32, 96 in it.
"$here/pixel_is.sh" "$shots/opened.png" 86,173,000000 488,408,000000
"$here/region_matches.sh" "$shots/opened.png" 116 267 "$layout/jet_pet.png"

xdotool windowfocus --sync "$duel"
xdotool type --delay 100 8s
import -window root "$shots/fired.png"
"$here/region_matches.sh" "$shots/fired.png" 116 262 "$layout/jet_pet.png"
# The laser's rows: 30 twips (2 px) below the jet's new top, right of the jet.
blue="$(convert "$shots/fired.png" -crop 318x6+173+264 +repage txt:- | grep -ci '#0000FF' || true)"
echo "blue laser pixels: $blue"
[ "$blue" -gt 0 ]
