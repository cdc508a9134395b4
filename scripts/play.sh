#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build -DHALDRUN2_TESTS=OFF -DHALDRUN2_BENCH=OFF -DHALDRUN2_TOOLS=OFF
exec ./build/src/game/haldrun2 "$@"
