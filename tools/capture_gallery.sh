#!/usr/bin/env bash
# Captures the README's pictures: the menu, and each game at the moment that its demo marks for its
# icon. Needs ImageMagick. usage: capture_gallery.sh [WxH [OUT]]
set -euo pipefail
cd "$(dirname "$0")/.."
playtest=${PLAYTEST:-build/playtest}
size=${1:-540x960} gallery=${2:-docs/gallery.jpg}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$playtest" --list | sed -E 's/.*"number":([0-9]+).*"demo":"([^"]+)".*/\1 \2/' | while read -r number demo; do
    sed "/^# icon:/{s|.*|shot $scratch/$(printf %02d "$number").png|;q}" "$demo" | "$playtest" --size "$size" &>/dev/null
done
mkdir -p docs
montage "$scratch"/*.png -tile 13x -geometry 150x+3+3 -background '#E9E4FA' -quality 82 "$gallery"
"$playtest" <<<"shot $scratch/menu.png" 2>/dev/null
convert "$scratch/menu.png" -resize 360x -quality 85 docs/menu.jpg
