#!/usr/bin/env bash
# Run by the harness once the title window is up: the title art stands at its
# place; five seconds later the main window has taken over, red to its corners,
# the lamp white, the casing drawn, and the title is gone.
#
#   game_start.sh TITLE_SHOT LAYOUT_DIR MAIN_SHOT
set -euo pipefail
here="$(dirname "$0")"
title_shot="$1" layout="$2" shot="$3"

"$here/region_matches.sh" "$title_shot" 76 101 "$layout/title.png" 502 360
sleep 5
import -window root "$shot"
"$here/pixel_is.sh" "$shot" 38,127,FF0000 479,127,FF0000 38,412,FF0000 479,412,FF0000 255,149,FFFFFF 560,300,000000
"$here/region_matches.sh" "$shot" 174 199 "$layout/casing.png" 164 50
