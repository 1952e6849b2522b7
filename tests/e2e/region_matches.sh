#!/usr/bin/env bash
# Exits 0 when the screenshot shows the picture pixel for pixel with its top-left
# corner at X,Y; W and H compare only that much of the picture's top-left part.
#
#   region_matches.sh SHOT X Y PICTURE [W H]
set -euo pipefail
shot="$1" x="$2" y="$3" picture="$4"
size="$(identify -format '%wx%h' "$picture")"
[ $# -ge 6 ] && size="$5x$6"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
convert "$shot" -crop "${size}+${x}+${y}" +repage -alpha off "PNG24:$work/screen.png"
convert "$picture" -crop "${size}+0+0" +repage -alpha off "PNG24:$work/picture.png"
differing="$(compare -metric AE "$work/screen.png" "$work/picture.png" null: 2>&1 || true)"
if [ "$differing" != "0" ]; then
    echo "$(basename "$picture") is not at $x,$y: $differing pixels differ" >&2
    exit 1
fi
