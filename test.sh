#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. It needs no display or sound card.
# With --sanitize, under the address and undefined-behaviour sanitizers. Other flags go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
folder=build sanitize=OFF
if [[ ${1:-} == --sanitize ]]; then
    folder=build-sanitize sanitize=ON
    # Thread-local storage is not scanned: the leak checker crashes on the storage of some dynamically
    # loaded libraries. What those libraries keep there is listed as theirs in foreign_leaks.txt.
    export LSAN_OPTIONS=suppressions=$PWD/tests/foreign_leaks.txt:print_suppressions=0:use_tls=0 UBSAN_OPTIONS=print_stacktrace=1
    # Tests play into a loopback device, so there is no need to probe for a sound server.
    export ALSOFT_DRIVERS=null
    shift
fi

tools/install_packages.sh --tests
cmake -G Ninja -B $folder -DSEREVO_SANITIZE=$sanitize
cmake --build $folder --parallel "$(nproc)"
ctest --test-dir $folder --parallel "$(nproc)" --timeout 900 --output-on-failure --no-tests=error "$@"
