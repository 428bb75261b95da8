#!/bin/sh
# Builds the fuzz targets with clang and runs each for the given number of
# seconds (default 10), as many at once as there are cores, seeded from the
# demo contest. Usage:
#   scripts/fuzz.sh [seconds-per-target] [build-folder-with-demo-contest]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
demo=${2:-$here/build/demo-contest}
jobs=$(nproc)
out="$here/build-fuzz"
CC=clang CXX=clang++ cmake -S "$here" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCONTEST_SANITIZE=ON -DCONTEST_FUZZ=ON >/dev/null
cmake --build "$out" -j"$jobs" --target fuzzers

# Seed corpora from the demo contest's files.
corpus="$out/corpus"
rm -rf "$corpus"
for t in text_lines integer gbk settings write_back ranking picture; do mkdir -p "$corpus/$t"; done
for f in "$demo"/data/*; do
    cp "$f" "$corpus/text_lines/"; cp "$f" "$corpus/gbk/"; cp "$f" "$corpus/settings/"
    cp "$f" "$corpus/write_back/"
done
printf '\074\0\0\0\004\0\0\0\002\0\0\0\024\0\0\0\050\0\0\0\024\0\0\0' > "$corpus/ranking/worked-example"
for n in 0 100 -5 0100 " 12abc" 2147483648 -2147483649 +7; do
    printf '%s' "$n" > "$corpus/integer/$(printf '%s' "$n" | od -An -tx1 | tr -d ' \n')"
done
find "$demo" -name '*.jpg' -size -200k | head -n 6 | while read -r p; do
    cp "$p" "$corpus/picture/$(basename "$(dirname "$p")")-$(basename "$p" | od -An -tx1 | tr -d ' \n' | cut -c1-16).jpg"
done

export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
# As many targets at once as there are cores, each for the whole time.
run_target() {
    name=$(basename "$1")
    seeds="$corpus/${name#fuzz_}"
    mkdir -p "$seeds"
    if (cd "$out" && "$1" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
            -rss_limit_mb=2048 -print_final_stats=1 "$seeds" 2>"$out/$name.log"); then
        echo 0 >"$out/$name.status"
    else
        echo 1 >"$out/$name.status"
    fi
}
targets=""
for target in "$out"/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] && targets="$targets $target"
done
running=0
for target in $targets; do
    rm -f "$out/$(basename "$target").status"
    run_target "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait
        running=0
    fi
done
wait
status=0
for target in $targets; do
    name=$(basename "$target")
    echo "== $name ($seconds s)"
    if [ "$(cat "$out/$name.status" 2>/dev/null)" != 0 ]; then
        status=1
        tail -n 40 "$out/$name.log"
    fi
    grep -E '^stat::number_of_executed_units|^Done' "$out/$name.log" || true
done
exit $status
