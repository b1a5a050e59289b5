#!/usr/bin/env bash
# Formats the C++ files, or with --check fails when one is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find app device engine games sdk shell tests tools -name '*.[ch]pp' -print0 | xargs -0 -n 40 -P "$(nproc)" clang-format "${mode[@]}"
