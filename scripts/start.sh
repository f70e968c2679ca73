#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine if needed, builds the Release build and
# starts the program. Without a display it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
vkm50_install_deps

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"

# Discovery stays on this computer unless the caller says otherwise.
export VKM50_DISCOVERY="${VKM50_DISCOVERY:-127.0.0.1}"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: running under Xvfb (virtual screen 1280x800)."
    exec xvfb-run -a -s "-screen 0 1280x800x24" ./build/app/vkm50 "$@"
fi
exec ./build/app/vkm50 "$@"
