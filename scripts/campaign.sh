#!/usr/bin/env bash
# A new player's whole game, headless: a fresh store, Play on the main menu, then the automated
# player through every level in order by the game's own exits (tests/data/routes/levelNN.route),
# printing a row per level and the stored records afterwards. Exits non-zero when a level is not
# finished; the last line says how many were. Builds the release tree (build/) first.
#   scripts/campaign.sh [--sanitize] [--trace] [--tries N] [--last N]
# --sanitize plays it in the sanitizer tree (build-asan/, as scripts/test.sh --sanitize makes it).
# --tries N restarts a level whose run stopped short from the pause menu, up to N runs in all;
# --last N ends the campaign after level N.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --sanitize) dir=build-asan ;;
        --trace) args+=(--trace) ;;
        --tries|--last) [ $# -ge 2 ] || { echo "$1 needs a number" >&2; exit 2; }
                        args+=("$1" "$2"); shift ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
if [ "$dir" = build ]; then
    bash scripts/build.sh build -DHALDRUN2_TOOLS=ON
else
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/.ci/lsan.supp:print_suppressions=0}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    cmake --build "$dir" --target autoplay_campaign
fi
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset DISPLAY
"$dir/tools/autoplay/autoplay_campaign" tests/data/routes --store "$store" "${args[@]}"
