#!/usr/bin/env bash
# Plays a game's demo with film and sound, then lets the monkey loose in that game on both channels.
# usage: play_demo.sh PLAYTEST DEMO
set -euo pipefail
playtest=$1 demo=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

grep -qE '^\s*(expect|await) ' "$demo" || { echo "$demo asserts nothing"; exit 1; }
"$playtest" --size 135x240 --film "$scratch/film" --wav "$scratch/sound.wav" "$demo"

open=$(grep -m1 '^open ' "$demo")
for channel in test google; do
    printf '%s\nmonkey %s\nshot %s\nback\nwait 3\n' "$open" "${MONKEY_SECONDS:-15}" "$scratch/last.png" |
        "$playtest" --size 135x240 --channel $channel --seed "${MONKEY_SEED:-1}"
done
