#!/usr/bin/env bash
# The long form of the fault tests: every game under the sanitizers, with several seeds and a long
# spell of the monkey on both channels. usage: soak.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
for seed in $(seq 2 $((${1:-5} + 1))); do
    MONKEY_SEED=$seed MONKEY_SECONDS=120 ./test.sh --sanitize -R 'demo$|Collection'
done
