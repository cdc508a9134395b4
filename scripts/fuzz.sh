#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, address and undefined-behaviour sanitizers) into
# build-fuzz/ and runs each for a while, seeded from assets/.
#   bash scripts/fuzz.sh [--time SECONDS] [--jobs N] [TARGET...]
# TARGET is clip, framecache, guiclip, input, keynames, layout, libref, model, music, recipe,
# savedata, scene, settings, store or text (default: all). Each target keeps its
# corpus in build-fuzz/corpus/TARGET, so a later run goes on from where the last one stopped;
# crashes are written to build-fuzz/crashes/TARGET/. Ends with a summary: executions and
# coverage per target; fails when a target found a crash, a leak or a hang.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=20
jobs=3
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
        --time) seconds=$2; shift 2 ;;
        --jobs) jobs=$2; shift 2 ;;
        *) targets+=("$1"); shift ;;
    esac
done
[ ${#targets[@]} -gt 0 ] || targets=(clip framecache guiclip input keynames layout libref model music recipe savedata \
    scene settings store text)

bash scripts/setup.sh
CC=clang CXX=clang++ bash scripts/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALDRUN2_FUZZ=ON \
    -DHALDRUN2_TESTS=OFF -DHALDRUN2_BENCH=OFF -DHALDRUN2_TOOLS=OFF

root=$PWD
out=$root/build-fuzz
seeds=$out/seeds
mkdir -p "$seeds/store"
# A store file in the saved form: a checksum over the compact text of the values.
python3 - "$seeds/store" <<'PY'
import json, sys, zlib
values = {"levels": {"availableLevels": 4}, "level4": {"id": 4, "health": 0.75, "weapons": [{"kind": 2}]},
          "pref": {"lang": "ru", "music": False}}
text = json.dumps(values, separators=(",", ":"), sort_keys=True)
doc = {"checksum": "%08x" % zlib.crc32(text.encode()), "data": values}
open(sys.argv[1] + "/saved.json", "w").write(json.dumps(doc, separators=(",", ":")) + "\n")
PY

crafted=$root/tests/data/crafted
seedsOf() {
    case "$1" in
        clip) echo "$root/assets/art $root/tests/data/clips $crafted/clip" ;;
        framecache) echo "$crafted/framecache" ;;
        guiclip) echo "$root/assets/art $crafted/clip" ;;
        input) echo "$root/tests/data/input $crafted/input" ;;
        keynames) echo "$crafted/keynames" ;;
        libref) echo "$root/assets/layouts $crafted/libref" ;;
        music) echo "$root/assets/music" ;;
        savedata) echo "$crafted/savedata" ;;
        layout) echo "$root/assets/layouts $root/tests/data/layoutcheck/layouts $crafted/layout" ;;
        model) echo "$root/assets/models" ;;
        recipe) echo "$root/assets/sounds" ;;
        scene) echo "$root/assets/scenes" ;;
        settings) echo "$root/assets/sponsor.json $root/assets/music" ;;
        store) echo "$seeds/store" ;;
        text) echo "$root/assets/texts" ;;
    esac
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export LSAN_OPTIONS=suppressions=$root/.ci/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run() {
    local t=$1
    local corpus=$out/corpus/$t crashes=$out/crashes/$t log=$out/fuzz-$t.log
    mkdir -p "$corpus" "$crashes"
    local seedDirs=()
    for s in $(seedsOf "$t"); do
        if [ -d "$s" ]; then seedDirs+=("$s"); else mkdir -p "$out/seeds/$t" && cp "$s" "$out/seeds/$t/" && seedDirs+=("$out/seeds/$t"); fi
    done
    # The run's own folder is the scratch folder of the target (its assets and store).
    (cd "$out" && "$out/fuzz/fuzz_$t" "$corpus" "${seedDirs[@]}" -max_total_time="$seconds" -timeout=30 \
        -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$crashes/" >"$log" 2>&1)
}

pids=()
status=0
for t in "${targets[@]}"; do
    run "$t" &
    pids+=($!)
    if [ ${#pids[@]} -ge "$jobs" ]; then
        wait "${pids[0]}" || status=1
        pids=("${pids[@]:1}")
    fi
done
for p in "${pids[@]}"; do wait "$p" || status=1; done

printf '%-9s %12s %10s %8s %8s  %s\n' target executions "exec/s" cov ft result
for t in "${targets[@]}"; do
    log=$out/fuzz-$t.log
    execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{print $2}' | tail -1)
    rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | awk '{print $2}' | tail -1)
    cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | awk '{print $2}')
    ft=$(grep -oE 'ft: [0-9]+' "$log" | tail -1 | awk '{print $2}')
    result=ok
    if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|SUMMARY: ' "$log"; then
        result="FOUND (see $log)"
        status=1
    fi
    printf '%-9s %12s %10s %8s %8s  %s\n' "$t" "${execs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}" "$result"
done
exit $status
