#!/usr/bin/env bash
# Exits 0 when every given pixel of the screenshot has its colour.
#
#   pixel_is.sh SHOT X,Y,RRGGBB...
set -euo pipefail
shot="$1"
shift
failed=0
for p in "$@"; do
    IFS=, read -r x y want <<<"$p"
    got="$(convert "$shot" -format "%[hex:u.p{$x,$y}]" info:)"
    if [ "${got:0:6}" != "${want^^}" ]; then
        echo "pixel $x,$y is ${got:0:6}, not $want" >&2
        failed=1
    fi
done
exit "$failed"
