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
jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}
if ctest --test-dir build-asan --output-on-failure -j"$jobs"; then
    exit 0
fi

# A test that failed only because LeakSanitizer itself crashed (in its own process or in one it
# started: scripts/sanitizer-verdict.sh says how that is told) runs again, twice at most; any
# sanitizer report, and any other failure, fails the run at once.
. scripts/sanitizer-verdict.sh
log=build-asan/Testing/Temporary/LastTest.log
for _ in 1 2; do
    again=()
    for name in $(sanitizer_failed_tests "$log"); do
        verdict=$(sanitizer_test_output "$log" "$name" | sanitizer_verdict)
        if [ "$verdict" = tool ]; then
            again+=("$name")
        else
            echo "failed ($verdict): $name" >&2
            exit 1
        fi
    done
    [ ${#again[@]} -gt 0 ] || exit 1
    echo "LeakSanitizer crashed in: ${again[*]}; running them once more" >&2
    pattern="^($(IFS='|'; echo "${again[*]}"))\$"
    if ctest --test-dir build-asan --output-on-failure -j"$jobs" -R "$pattern"; then
        exit 0
    fi
done
echo "LeakSanitizer kept crashing in: ${again[*]}" >&2
exit 1
