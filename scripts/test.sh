#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# --sanitize builds into build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir=build
# Explicit, so that a build folder first made by play.sh (game only) gets its tests too.
args=(-DHALDRUN2_TESTS=ON -DHALDRUN2_BENCH=ON -DHALDRUN2_TOOLS=ON)
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-asan
    args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALDRUN2_SANITIZE=ON -DHALDRUN2_TESTS=ON -DHALDRUN2_BENCH=OFF
          -DHALDRUN2_TOOLS=ON)
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
bash scripts/build.sh "$dir" "${args[@]}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset DISPLAY
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$(nproc)"
