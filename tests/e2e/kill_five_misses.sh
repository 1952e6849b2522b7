#!/usr/bin/env bash
# Run by the harness once the title window is up: after the title and the
# birth, Events, Kill opens the cyan Killing Ground and the pet runs in it; five
# clicks on its ground, each where the pet is not, bring the taunt, and its OK
# closes the Killing Ground while the pet's window stays.
#
#   kill_five_misses.sh ASSET_DIR SHOT_DIR
set -euo pipefail
here="$(dirname "$0")"
assets="$1" shots="$2"
mkdir -p "$shots"

main="$("$here/open_events_menu.sh" "$assets" "$shots")"
xdotool key k
ground="$(timeout 10 xdotool search --sync --onlyvisible --name '^Killing Ground$' | head -n 1)"

# The client area stands at 1155, 1575 twips: 77, 105 px, 412 x 265 px. The pet
# runs: two pictures of it half a second apart differ.
sleep 0.5
import -window root "$shots/chase1.png"
sleep 0.5
import -window root "$shots/chase2.png"
"$here/pixel_is.sh" "$shots/chase1.png" 78,106,00FFFF 488,369,00FFFF
if [ "$(compare -metric AE -crop 412x265+77+105 "$shots/chase1.png" "$shots/chase2.png" null: 2>&1 || true)" = 0 ]; then
    echo "the pet does not run" >&2
    exit 1
fi

# A click where a wide square around the point is all cyan misses the pet, who
# moves less than 7 px a tick.
miss() {
    for _ in $(seq 1 50); do
        import -window root "$shots/aim.png"
        for point in 130,150 420,150 130,330 420,330 270,240; do
            IFS=, read -r x y <<<"$point"
            if [ "$(convert "$shots/aim.png" -crop 80x80+$((x - 40))+$((y - 40)) -unique-colors -format '%w' info:)" = 1 ] &&
                "$here/pixel_is.sh" "$shots/aim.png" "$x,$y,00FFFF" 2>/dev/null; then
                xdotool mousemove "$x" "$y" click 1
                return 0
            fi
        done
    done
    echo "no clear ground to click" >&2
    return 1
}
for _ in 1 2 3 4 5; do
    miss
    sleep 0.3
done

sleep 1
import -window root "$shots/taunt.png"
box="$(xdotool search --onlyvisible --name '^Quibbotron$' | grep -v "^$main\$" | tail -n 1)"
[ -n "$box" ] || { echo "no taunt" >&2; exit 1; }
xdotool windowfocus --sync "$box"
xdotool key Return
sleep 1
import -window root "$shots/after.png"
if xdotool search --onlyvisible --name '^Killing Ground$' >/dev/null; then
    echo "the Killing Ground is still open" >&2
    exit 1
fi
xdotool search --onlyvisible --name '^Quibbotron$' >/dev/null
