#!/usr/bin/env bash
# Runs the whole test suite several times in a row, every test once per run (no second try),
# and prints each run's failing tests and a total. A race that an idle machine hides shows up
# here, above all with --load, which keeps one busy process per core beside the tests.
#
#   scripts/soak.sh [--runs N] [--jobs J] [--load] [--build DIR] [-- extra ctest arguments]
#
# --runs N     how many full runs (default 10)
# --jobs J     ctest's parallel level (default: the number of cores)
# --load       one busy process per core for the whole soak, stopped when it ends or is
#              interrupted
# --build DIR  the build tree to test (default: build); it must be built already
# The exit status is 0 only when every run passed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

runs=10
jobs=$(nproc)
load=0
build=build
extra=()
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs=$2; shift 2 ;;
        --jobs) jobs=$2; shift 2 ;;
        --load) load=1; shift ;;
        --build) build=$2; shift 2 ;;
        --) shift; extra=("$@"); break ;;
        -h|--help) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "soak.sh: unknown argument: $1" >&2; exit 2 ;;
    esac
done
case "$runs" in ''|*[!0-9]*|0) echo "soak.sh: --runs takes a positive number" >&2; exit 2 ;; esac
case "$jobs" in ''|*[!0-9]*|0) echo "soak.sh: --jobs takes a positive number" >&2; exit 2 ;; esac
if [ ! -f "$build/CTestTestfile.cmake" ]; then
    echo "soak.sh: $build is not a built test tree (run ./test.sh first)" >&2
    exit 2
fi

burners=()
stop_load() {
    local pid
    for pid in "${burners[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${burners[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    burners=()
}
trap stop_load EXIT
trap 'stop_load; exit 130' INT TERM

if [ "$load" -eq 1 ]; then
    for _ in $(seq "$(nproc)"); do
        # A shell loop that never sleeps: one core's worth of work, nothing else.
        bash -c 'while :; do :; done' &
        burners+=("$!")
    done
fi

logs=$(mktemp -d "${TMPDIR:-/tmp}/soak.XXXXXX")
export QT_QPA_PLATFORM=offscreen
failed_runs=0
failures=0
for run in $(seq "$runs"); do
    log="$logs/run-$run.log"
    start=$(date +%s)
    if ctest --test-dir "$build" -j"$jobs" --output-on-failure "${extra[@]}" >"$log" 2>&1; then
        status=0
    else
        status=$?
    fi
    seconds=$(( $(date +%s) - start ))
    # ctest's summary lists each failing test as "<number> - <name> (<reason>)".
    mapfile -t failing < <(sed -n '/tests failed out of/,$p' "$log" | sed -n 's/^[[:space:]]*[0-9]\{1,\} - \(.*\)$/\1/p')
    summary=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$log" || true)
    if [ "$status" -eq 0 ]; then
        echo "run $run/$runs: passed (${summary:-no summary}, ${seconds} s)"
        rm -f "$log"
    else
        failed_runs=$((failed_runs + 1))
        failures=$((failures + ${#failing[@]}))
        echo "run $run/$runs: FAILED (${summary:-ctest status $status}, ${seconds} s)"
        for f in "${failing[@]}"; do
            echo "    $f"
        done
        echo "    log: $log"
    fi
done

load_text=$([ "$load" -eq 1 ] && echo "with $(nproc) busy processes beside" || echo "without added load")
rmdir "$logs" 2>/dev/null || true
echo "total: $((runs - failed_runs))/$runs runs passed, $failures test failure(s), -j$jobs, $load_text"
[ "$failed_runs" -eq 0 ]
