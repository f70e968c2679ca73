#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the program need,
# when any of them is missing. Sourced by start.sh and test.sh.
set -euo pipefail

VKM50_PACKAGES=(
    cmake ninja-build g++ clang pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libgl-dev
    libcjson-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-wqy-microhei fonts-symbola python3-fonttools
    xvfb xauth
    desktop-file-utils appstream
)

vkm50_install_deps() {
    local missing=()
    local p
    for p in "${VKM50_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}
