#!/usr/bin/env bash
# Run by the harness once the title window is up: after the title and the
# birth, Alt+E and G choose Goto School. The walk shows on its grass and road,
# the main window goes, and a second and a half later the bully window comes.
#
#   goto_school.sh ASSET_DIR SHOT_DIR
set -euo pipefail
here="$(dirname "$0")"
assets="$1" shots="$2"
mkdir -p "$shots"

"$here/open_events_menu.sh" "$assets" "$shots" >/dev/null
xdotool key g

timeout 10 xdotool search --sync --onlyvisible --name "^Quibbo's Run To School\$" >/dev/null
sleep 0.3
import -window root "$shots/walk.png"
# The grass above the road and the road, at the walk window's place (76, 101).
"$here/pixel_is.sh" "$shots/walk.png" 226,221,008000 100,320,804000
if xdotool search --onlyvisible --name '^Quibbotron$' >/dev/null; then
    echo "the main window is still there" >&2
    exit 1
fi

timeout 10 xdotool search --sync --onlyvisible --name '^Bully McGub$' >/dev/null
sleep 0.5
import -window root "$shots/bully.png"
echo "walk and bully: $shots"
