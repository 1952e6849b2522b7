#!/usr/bin/env bash
# Run by the harness once the title window is up: a click on the title, the
# birth, then Alt+E, C, R choose the race. In the bet window a click chooses
# Chubs and OK starts the race; Return closes the rules box. The three lights
# come one after the other, then "q" and "w" typed into the race window move
# the pet's runner to the right, and the race ends with a result box.
#
#   race_by_keyboard.sh ASSET_DIR LAYOUT_DIR SHOT_DIR
set -euo pipefail
here="$(dirname "$0")"
assets="$1" layout="$2" shots="$3"
mkdir -p "$shots"

xdotool mousemove 300 300 click 1
"$here/open_events_menu.sh" "$assets" "$shots" >/dev/null
xdotool key c
sleep 0.3
xdotool key r

# The bet window's client area stands at 221, 92 on the screen.
timeout 10 xdotool search --sync --onlyvisible --name '^Choose Opponent/Make Bet$' >/dev/null
sleep 0.5
import -window root "$shots/bet.png"
"$here/pixel_is.sh" "$shots/bet.png" 222,93,008000
"$here/region_matches.sh" "$shots/bet.png" 389 220 "$layout/chubs.png"
xdotool mousemove 240 237 click 1  # Chubs
sleep 0.3
xdotool mousemove 352 440 click 1  # OK

# The rules box: a second window titled Quibbotron, before the race window.
for _ in $(seq 1 50); do
    [ "$(xdotool search --onlyvisible --name '^Quibbotron$' | wc -l)" -ge 2 ] && break
    sleep 0.1
done
sleep 0.5
import -window root "$shots/rules.png"
if xdotool search --onlyvisible --name '^Racing Ground$' >/dev/null; then
    echo "the race window shows before the rules are closed" >&2
    exit 1
fi
xdotool key Return

# The race window's client area stands at 100, 133; the lights' middles at
# 296, 217 (red), 257 (yellow) and 297 (green).
race="$(timeout 10 xdotool search --sync --onlyvisible --name '^Racing Ground$' | head -n 1)"
# Only the column through the three lights is read, to keep up with them.
seen=""
for _ in $(seq 1 80); do
    sleep 0.1
    import -window root -crop 1x81+296+217 +repage "$shots/column.png"
    colours="$(convert "$shots/column.png" -format '%[hex:u.p{0,0}] %[hex:u.p{0,40}] %[hex:u.p{0,80}]' info:)"
    case "$colours" in
        FF0000*) [[ "$seen" == *R* ]] || { seen+=R; import -window root "$shots/red.png"; } ;;
        *" FFFF00"*) [[ "$seen" == *Y* ]] || seen+=Y ;;
        *" 00FF00"*) [[ "$seen" == *G* ]] || seen+=G ;;
    esac
    # All three out after green: the fourth beep, the start.
    [[ "$seen" == *G* && "$colours" == "008000 008000 008000" ]] && break
done
echo "lights seen: $seen"
[ "$seen" = RYG ]

# No focus help: the race window has the keyboard as it opened.
xdotool type --delay 40 qwqwqwqwqwqwqwqwqwqw
sleep 0.2
import -window root "$shots/running.png"
moved=0
for k in $(seq 1 20); do
    x=$((100 + (480 + 50 * k + 7) / 15))
    "$here/region_matches.sh" "$shots/running.png" "$x" 189 "$assets/RaceQuibbo$(( (k - 1) % 3 + 1 )).bmp" 2>/dev/null && moved=$k
done
echo "strides seen: $moved"
[ "$moved" -ge 10 ]

# Chubs reaches the line in about six seconds: one result box, and Return
# closes it and the race window.
boxed=0
for _ in $(seq 1 300); do
    [ "$(xdotool search --onlyvisible --name '^Quibbotron$' | wc -l)" -ge 2 ] && { boxed=1; break; }
    sleep 0.1
done
[ "$boxed" = 1 ] || { echo "no result box" >&2; exit 1; }
sleep 0.3
import -window root "$shots/result.png"
xdotool key Return
sleep 0.5
if xdotool search --onlyvisible --name '^Racing Ground$' >/dev/null; then
    echo "the race window stayed after the result box" >&2
    exit 1
fi
