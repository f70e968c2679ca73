#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine if needed, builds once, runs the whole test
# suite through CTest, then the sanitizer build of the core with the fuzz smoke
# runs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
vkm50_install_deps

jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 300

# Core, unit tests and fuzzers under AddressSanitizer and UBSan (clang/libFuzzer).
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DVKM50_CORE_ONLY=ON -DVKM50_SANITIZE=ON -DVKM50_FUZZ=ON
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 300
echo "all tests passed"
