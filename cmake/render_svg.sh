#!/usr/bin/env bash
# Renders one SVG to a PNG, then shrinks it to a palette where that keeps it looking the same, which
# takes about two thirds off the installed size. A picture that no palette fits is kept as rendered.
# usage: render_svg.sh RSVG_CONVERT PNGQUANT SOURCE.svg OUT.png
set -euo pipefail
rsvg_convert=$1 pngquant=$2 source=$3 out=$4
rendered=$out.full.png
"$rsvg_convert" "$source" -o "$rendered"
# pngquant exits with 98 or 99 when the palette would not reach the quality or would be larger.
if OMP_NUM_THREADS=1 "$pngquant" --quality 85-100 --speed 3 --strip --force --output "$out" "$rendered" 2>/dev/null; then
    rm "$rendered"
else
    mv "$rendered" "$out"
fi
