#!/usr/bin/env bash
# Prints the timings of every game's demo, or of those whose numbers are given. Use an idle machine.
# With --quick, a few seconds of the monkey stand in for each demo.
set -euo pipefail
cd "$(dirname "$0")/.."
playtest=${PLAYTEST:-build/playtest}
quick=false
[[ ${1:-} == --quick ]] && quick=true && shift
row='%3s %-20s %8s %13s %12s %11s %7s\n'

printf "$row" '#' game open_ms logic_ms_p99 draw_ms_p50 draw_calls rss_mb
"$playtest" --list | sed -E 's/.*"number":([0-9]+),"name":"([^"]+)","demo":"([^"]+)".*/\1 \3 \2/' | while read -r number demo name; do
    [[ $# -eq 0 || " $* " == *" $number "* ]] || continue
    "$playtest" --timing <<<"open $number" &>/dev/null # warms the shader cache
    script=$($quick && printf 'open %s\nmonkey 2.5' "$number" || cat "$demo")
    figures=$("$playtest" --timing <<<"$script" 2>/dev/null | tail -n 1 | sed -E 's/"[a-z0-9_]+"://g; s/[{},]/ /g')
    printf "$row" "$number" "$name" $figures
done
