#!/usr/bin/env bash
# Films a script and lays evenly spaced pictures of it side by side. Needs ImageMagick.
# usage: contact_sheet.sh SCRIPT OUT.png [COUNT [WxH]]
set -euo pipefail
playtest=${PLAYTEST:-$(dirname "$0")/../build/playtest}
script=$1 sheet=$2 count=${3:-4} size=${4:-540x960}
film=$(mktemp -d)
trap 'rm -rf "$film"' EXIT

status=0
"$playtest" --size "$size" --film "$film" "$script" 2>"$film/log" || status=$?
grep -E '^(error|warning|playtest):' "$film/log" | sort -u | head || true
pictures=("$film"/*.png)
chosen=()
for ((i = 0; i < count; i++)); do chosen+=("${pictures[i * (${#pictures[@]} - 1) / (count > 1 ? count - 1 : 1)]}"); done
montage "${chosen[@]}" -tile "$((count > 4 ? (count + 1) / 2 : count))x" -geometry '480x+4+4' "$sheet"
exit $status
