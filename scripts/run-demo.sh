#!/bin/sh
# Builds the console and starts it on the demo contest. The demo contest is
# laid out once in build/demo-run with the program inside it (the program's
# own folder and the current directory are then the same, as in a contest
# folder); later runs keep its scores. Remove build/demo-run to start afresh.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup-debian.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$(nproc)" --target contest_console demo_contest
run="$here/build/demo-run"
if [ ! -d "$run/data" ]; then
    mkdir -p "$run"
    cp -R "$here/build/demo-contest/." "$run/"
    rm -f "$run/.complete"
fi
cp "$here/build/console/contest_console" "$run/contest_console"
# The sound module goes beside the program, which loads it with the first sound.
cp "$here/build/platform/libcontest_sound.so" "$run/"
cd "$run"
exec ./contest_console
