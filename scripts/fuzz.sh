#!/usr/bin/env bash
# Builds a libFuzzer target with clang in build-fuzz and runs it:
#
#   scripts/fuzz.sh richtext [seconds] [libFuzzer options…]     (pkgpackage, pdfkey, richtext)
#
# Installs clang and libclang-rt-14-dev (libFuzzer's runtime) when they are missing. Each input
# has one second (-timeout=1), the rich-text target ten: longer is a finding. That target's
# inputs reach 65,536 bytes (32,768 UTF-16 units, the longest text a reply hands a page, see
# native/servertext.h), which its build (coverage, AddressSanitizer and
# UndefinedBehaviorSanitizer) reduces and lays out several times slower than the program: its
# seeds at that size take 0.3 to 3 s there on a loaded machine (bench_texteriche times them in
# the program). The committed seeds of tests/fuzz/corpus/
# <target> are read and never written; the corpus grows in build-fuzz/corpus-<target>, and
# findings (crash-…, timeout-…, oom-…) land in build-fuzz/findings-<target>/. At the end
# libFuzzer prints its figures (stat::number_of_executed_units…) and the rich-text target the
# time of its slowest input and how many inputs held a link, also when the run ends on a
# finding.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?"which target: pkgpackage, pdfkey or richtext"}
seconds=${2:-900}
shift $(( $# < 2 ? $# : 2 ))

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

build="$top/build-fuzz"
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVIN_BUILD_TESTS=ON -DQUORVIN_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --target "fuzz_$target"

# A target's dictionary (tests/fuzz/<target>.dict), when it has one: tokens it would find slowly.
dict=()
if [ -f "$top/tests/fuzz/$target.dict" ]; then dict=(-dict="$top/tests/fuzz/$target.dict"); fi
corpus="$build/corpus-$target"
findings="$build/findings-$target"
mkdir -p "$corpus" "$findings"
# The fonts the tests see; leaks that Qt and OpenSSL keep until the end are not findings.
export FONTCONFIG_FILE="$build/test-fonts.conf"
export LSAN_OPTIONS="suppressions=$top/tests/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# AddressSanitizer hands freed memory back to the system now and then, inside whichever input
# frees it; on a busy machine that alone passed the second of an input that takes 50 ms.
export ASAN_OPTIONS="allocator_release_to_os_interval_ms=-1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# Large inputs from the start: libFuzzer's length control would keep every input near the
# seeds' few hundred bytes for the whole run (-len_control=0 lets it grow them to the cap at
# once), and the rich-text target is given its seeds repeated up to the cap (whole UTF-16 units).
large=()
timeout=1
max_len=262144
if [ "$target" = richtext ]; then
  timeout=10
  max_len=65536
  rm -rf "$build/seeds-large-$target"
  mkdir -p "$build/seeds-large-$target"
  for seed in "$top/tests/fuzz/corpus/$target"/*; do
    MAX=$max_len perl -e 'local $/; my $s = <STDIN>; $s = substr($s, 0, length($s) & ~1); exit unless length $s;
             print substr($s x ($ENV{MAX} / length($s) + 1), 0, $ENV{MAX})' \
      < "$seed" > "$build/seeds-large-$target/$(basename "$seed")"
  done
  large=("$build/seeds-large-$target")
fi
# What the run ends with (the rich-text target's slowest input and its count of inputs with a
# link) is kept in a file as it changes: libFuzzer ends the process on a finding, a timeout or a
# crash without the harness's own last lines, which are then printed from there.
summary="$build/summary-$target.txt"
rm -f "$summary"
status=0
QUORVIN_FUZZ_SUMMARY="$summary" "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout="$timeout" \
  -rss_limit_mb=4096 -max_len="$max_len" -len_control=0 -print_final_stats=1 -artifact_prefix="$findings/" \
  "${dict[@]}" "$@" "$corpus" "$top/tests/fuzz/corpus/$target" "${large[@]}" || status=$?
if [ "$status" -ne 0 ] && [ -s "$summary" ]; then
  echo "the run ended with status $status; its figures up to the last input it finished:" >&2
  cat "$summary" >&2
fi
exit "$status"
