#!/usr/bin/env bash
# Installs what the game needs to build, test and be photographed on Debian 12.
# Quick when everything is present already; asks apt only for what is missing.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libbox2d-dev libpugixml-dev
          libcairo2-dev librsvg2-dev nlohmann-json3-dev libgtest-dev googletest libbenchmark-dev
          fonts-dejavu-core xvfb xauth imagemagick
          libfluidsynth-dev fluid-soundfont-gm libebur128-dev python3 clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
