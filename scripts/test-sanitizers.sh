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

# LeakSanitizer's own tracer sometimes crashes while it stops the threads of a process that
# is ending ("Tracer caught signal"), after every test of it passed and before any leak is
# looked for: that is the tool failing, not the program. Only tests whose failure is that and
# nothing else run once more; any sanitizer report or failed test still fails the run.
log=build-asan/Testing/Temporary/LastTest.log
failed=$(awk '/^[0-9]+\/[0-9]+ Testing: /{name=$3} /^Test Failed\./{print name}' "$log")
again=()
for name in $failed; do
    section=$(awk -v n="$name" '/^[0-9]+\/[0-9]+ Testing: /{on=($3==n)} on' "$log")
    if grep -q 'Tracer caught signal' <<<"$section" && grep -q 'LeakSanitizer has encountered a fatal error' <<<"$section" \
       && ! grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|^FAIL!' <<<"$section"; then
        again+=("$name")
    else
        echo "failed: $name" >&2
        exit 1
    fi
done
[ ${#again[@]} -gt 0 ] || exit 1
echo "LeakSanitizer's tracer crashed at the exit of: ${again[*]}; running them once more" >&2
pattern="^($(IFS='|'; echo "${again[*]}"))\$"
ctest --test-dir build-asan --output-on-failure -j"$jobs" -R "$pattern"
