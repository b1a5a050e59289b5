#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. It needs no display or sound card.
# With --sanitize, under the address and undefined-behaviour sanitizers. Other flags go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
folder=build sanitize=OFF
if [[ ${1:-} == --sanitize ]]; then
    folder=build-sanitize sanitize=ON
    export LSAN_OPTIONS=suppressions=$PWD/tests/foreign_leaks.txt:print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1
    # Tests play into a loopback device. Probing for a sound server loads a library whose thread-local
    # storage the leak checker cannot read, and it crashes at exit.
    export ALSOFT_DRIVERS=null
    shift
fi

tools/install_packages.sh --tests
cmake -G Ninja -B $folder -DSEREVO_SANITIZE=$sanitize
cmake --build $folder --parallel "$(nproc)"
ctest --test-dir $folder --parallel "$(nproc)" --timeout 900 --output-on-failure --no-tests=error "$@"
