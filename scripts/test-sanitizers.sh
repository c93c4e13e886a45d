#!/usr/bin/env bash
# Installs what is missing, builds in build-asan with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test headless under them. A test fails on any
# report; tests/lsan.supp lists the exit-time leaks of Qt and OpenSSL that are not reported.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
scripts/setup.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVIN_BUILD_TESTS=ON \
      -DQUORVIN_SANITIZE=ON >/dev/null
cmake --build build-asan
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --output-on-failure -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}"
