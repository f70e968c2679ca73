#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine if needed, builds the Release build and
# starts the program. Without a display it runs under Xvfb.
#
# Unless VKM50_DISCOVERY is set, a simulated mixer runs on loopback for as
# long as the program does, and discovery asks only it, so the device list
# shows a live mixer and nothing is broadcast.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
vkm50_install_deps

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"

source scripts/sim_helpers.sh
if [ -z "${VKM50_DISCOVERY:-}" ]; then
    vkm50_start_sim mixer 127.0.0.1 --name "VK-M50 SIM"
    echo "Simulated mixer on $mixer (stops with the program)."
    export VKM50_DISCOVERY="$mixer"
fi

status=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: running under Xvfb (virtual screen 1280x800)."
    xvfb-run -a -s "-screen 0 1280x800x24" ./build/app/vkm50 "$@" || status=$?
else
    ./build/app/vkm50 "$@" || status=$?
fi
exit "$status"
