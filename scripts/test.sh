#!/bin/sh
# Builds and runs every test: once as built for use, once with the address
# and undefined-behaviour sanitizers; then runs each fuzz target briefly
# (FUZZ_SECONDS each, 10 by default).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup-debian.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$jobs"
ctest --test-dir "$here/build" --output-on-failure -j"$jobs"

cmake -S "$here" -B "$here/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DCONTEST_SANITIZE=ON >/dev/null
cmake --build "$here/build-sanitize" -j"$jobs"
ctest --test-dir "$here/build-sanitize" --output-on-failure -j"$jobs"

# The parsers under coverage-guided fuzzing, a short bounded run of each.
"$here/scripts/fuzz.sh" "${FUZZ_SECONDS:-10}" "$here/build/demo-contest"
