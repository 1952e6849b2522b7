#!/usr/bin/env bash
# A test asset folder for the probe program: one blue picture, 40 x 30.
set -euo pipefail
mkdir -p "$1"
convert -size 40x30 "xc:#0000FF" "BMP3:$1/probe.bmp"
