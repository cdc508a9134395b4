#!/usr/bin/env bash
# The soak run: random play across every level that has a layout for a while, seeded
# (tools/autoplay/SoakPlayer.h). Fails on a crash, a sanitizer report, an exception that
# reaches the frame loop, a slow frame of play or memory that grows between loads of a level.
#   scripts/soak.sh [--sanitize] [--seconds S] [--seed N] [more autoplay_soak options]
# --sanitize runs it in the sanitizer tree (build-asan/, as scripts/test.sh --sanitize makes it).
# The seed defaults to the date's day number, so that runs on different days play differently;
# the seed is printed first, and --seed N --frames F plays a run again.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
args=()
seed=$(date +%j)
seconds=120
while [ $# -gt 0 ]; do
    case "$1" in
        --sanitize) dir=build-asan ;;
        --seconds) seconds=$2; shift ;;
        --seed) seed=$2; shift ;;
        *) args+=("$1") ;;
    esac
    shift
done
if [ "$dir" = build-asan ]; then
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/.ci/lsan.supp:print_suppressions=0}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi
cmake --build "$dir" --target autoplay_soak
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset DISPLAY
"$dir/tools/autoplay/autoplay_soak" --seconds "$seconds" --seed "$((10#$seed))" --store "$store" "${args[@]}"
