#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# --sanitize builds into build-asan/ with AddressSanitizer (leak checking on) and
# UndefinedBehaviorSanitizer. --werror (and CI=true, as .ci/run sets) makes warnings errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
sanitize=0
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
for a in "$@"; do
    case "$a" in
        --sanitize) sanitize=1 ;;
        --werror) werror=ON ;;
        *) echo "unknown option $a" >&2; exit 2 ;;
    esac
done
dir=build
# Explicit, so that a build folder first made by play.sh (game only) gets its tests too.
args=(-DHALDRUN2_TESTS=ON -DHALDRUN2_BENCH=ON -DHALDRUN2_TOOLS=ON -DHALDRUN2_WERROR=$werror)
if [ $sanitize = 1 ]; then
    dir=build-asan
    args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALDRUN2_SANITIZE=ON -DHALDRUN2_TESTS=ON -DHALDRUN2_BENCH=OFF
          -DHALDRUN2_TOOLS=ON -DHALDRUN2_WERROR=$werror)
    # Leaks of the system libraries only are suppressed (.ci/lsan.supp); ours fail the test.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/.ci/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
bash scripts/build.sh "$dir" "${args[@]}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset DISPLAY
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$(nproc)"
