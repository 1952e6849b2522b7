#!/usr/bin/env bash
# Run by the harness once the title window is up: after the title and the
# birth, Events, Shin Dig opens the dance editor ("&Sleep" shares the access key
# S, so the second S reaches Shin Dig); pose and delay buttons add rows and
# change the preview, Run opens the player, whose pose changes as it plays, and
# "Action List >>" lengthens the player to show its list.
#
#   shindig_dance.sh ASSET_DIR SHOT_DIR
set -euo pipefail
here="$(dirname "$0")"
assets="$1" shots="$2"
mkdir -p "$shots"

# Screen places: the editor's client area stands at 110,101, the player's at 264,146.
preview="81x73+262+245"
rows="385x56+118+397"
pose="81x73+320+186"
below_player="209x80+264+322"  # under the collapsed player: the list once expanded
look() { convert "$1" -crop "$2" +repage -alpha off rgb:- | md5sum | cut -d' ' -f1; }
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }

"$here/open_events_menu.sh" "$assets" "$shots" >/dev/null
xdotool key s
sleep 0.3
xdotool key s
sleep 0.3
xdotool key Return
timeout 10 xdotool search --sync --onlyvisible --name '^Quibbo ShinDig Animator$' >/dev/null
sleep 0.5
import -window root "$shots/editor.png"

click 158 157  # Left Hand Out
click 430 373  # 1 Sec
click 294 157  # Both Feet Up
click 430 373  # 1 Sec
import -window root "$shots/editor-rows.png"
[ "$(look "$shots/editor.png" "$preview")" != "$(look "$shots/editor-rows.png" "$preview")" ] ||
    { echo "the preview did not change" >&2; exit 1; }
[ "$(look "$shots/editor.png" "$rows")" != "$(look "$shots/editor-rows.png" "$rows")" ] ||
    { echo "no rows were added" >&2; exit 1; }

click 322 485  # Run
timeout 10 xdotool search --sync --onlyvisible --name '^Quibbo ShinDig$' >/dev/null
declare -A seen=()
for i in $(seq 1 12); do
    sleep 0.25
    import -window root "$shots/player-$i.png"
    seen[$(look "$shots/player-$i.png" "$pose")]=1
done
echo "player poses seen: ${#seen[@]}"
[ "${#seen[@]}" -ge 2 ]

click 432 306  # Action List >>
sleep 0.5
import -window root "$shots/player-list.png"
[ "$(look "$shots/player-12.png" "$below_player")" != "$(look "$shots/player-list.png" "$below_player")" ] ||
    { echo "the player's list did not show" >&2; exit 1; }
click 432 306  # Action List <<
sleep 0.5
import -window root "$shots/player-collapsed.png"
[ "$(look "$shots/player-12.png" "$below_player")" = "$(look "$shots/player-collapsed.png" "$below_player")" ] ||
    { echo "the player did not collapse" >&2; exit 1; }
