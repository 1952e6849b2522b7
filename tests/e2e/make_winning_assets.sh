#!/usr/bin/env bash
# The game's asset folder with a saved pet worth $1001: five typed records of
# 128 bytes (money, energy and strength 16-bit whole numbers, no droppings, the
# age as the text "0").
#
#   make_winning_assets.sh ASSET_DIR OUT_DIR
set -euo pipefail
src="$1" out="$2"
rm -rf "$out"
cp -r "$src" "$out"
data="$out/data.dat"
: >"$data"
record() {
    local one
    one="$(mktemp)"
    printf "$1" >"$one"
    truncate -s 128 "$one"
    cat "$one" >>"$data"
    rm -f "$one"
}
record '\x02\x00\xe9\x03'      # 1001
record '\x02\x00\x32\x00'      # 50
record '\x02\x00\x32\x00'      # 50
record '\x02\x00\x00\x00'      # 0
record '\x08\x00\x01\x00\x30'  # "0"
