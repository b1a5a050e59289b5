#!/usr/bin/env bash
# Prints how loud every game's demo is, or those whose numbers are given: the peak, the average, and the
# loudest twentieth of a second, in dBFS. Games should sit within a few dB of each other. Needs sox.
set -euo pipefail
cd "$(dirname "$0")/.."
playtest=${PLAYTEST:-build/playtest}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
row='%3s %-20s %8s %8s %12s\n'

printf "$row" '#' game peak_db rms_db loudest_db
"$playtest" --list | sed -E 's/.*"number":([0-9]+),"name":"([^"]+)","demo":"([^"]+)".*/\1 \3 \2/' | while read -r number demo name; do
    [[ $# -eq 0 || " $* " == *" $number "* ]] || continue
    "$playtest" --wav "$scratch/sound.wav" "$demo" &>/dev/null
    figures=$(sox "$scratch/sound.wav" -n stats -w 0.05 2>&1 | awk '/^Pk lev dB/ {p = $4} /^RMS lev dB/ {r = $4} /^RMS Pk dB/ {l = $4} END {print p, r, l}')
    printf "$row" "$number" "$name" $figures
done
