#!/usr/bin/env bash
# Captures the menu icons from the real games: all of them, or those whose numbers are given.
# A demo marks its best moment with a line "# icon: X Y SIDE": the square's top left corner in
# fractions of the screen, and its side in fractions of the screen's width. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
playtest=${PLAYTEST:-build/playtest}
width=1080 height=1920 side=288 corner=64
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$playtest" --list | sed -E 's/.*"number":([0-9]+).*"demo":"([^"]+)".*/\1 \2/' | while read -r number demo; do
    [[ $# -eq 0 || " $* " == *" $number "* ]] || continue
    sed "/^# icon:/{s|.*|shot $scratch/shot.png|;q}" "$demo" | "$playtest" --size ${width}x$height >/dev/null 2>"$scratch/log" ||
        { cat "$scratch/log"; exit 1; }
    crop=$(awk -v w=$width -v h=$height '/^# icon:/ { printf "%dx%d+%d+%d", $5 * w, $5 * w, $3 * w, $4 * h; exit }' "$demo")
    convert "$scratch/shot.png" -crop "$crop" +repage -resize ${side}x$side \
        \( -size ${side}x$side xc:black -fill white -draw "roundrectangle 0,0 $((side - 1)),$((side - 1)) $corner,$corner" \) \
        -alpha off -compose CopyOpacity -composite -strip "PNG32:${demo%demo.play}icon.png"
    echo "${demo%demo.play}icon.png"
done
