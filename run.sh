#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Flags are passed on; try --help.
set -euo pipefail
source_folder=$(dirname "$0")
"$source_folder/tools/install_packages.sh"
[[ -f $source_folder/build/build.ninja ]] || cmake -G Ninja -S "$source_folder" -B "$source_folder/build"
cmake --build "$source_folder/build" --target serevo
exec "$source_folder/build/serevo" "$@"
