#!/usr/bin/env bash
# scripts/sanitizer-verdict.sh on a captured ctest log of the sanitizer build: each failed test
# is told as LeakSanitizer's own crash (in the test's process or in a child it reports as a
# FAIL! line), a sanitizer's report (even beside the tool's crash) or another failure.
set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/sanitizer-verdict.sh"
log="$top/tests/data/sanitizer/LastTest.log"
status=0
expect() {
    local got
    got=$(sanitizer_test_output "$log" "$1" | sanitizer_verdict)
    if [ "$got" = "$2" ]; then
        echo "PASS: $1 is $2"
    else
        echo "FAIL: $1 is $got, expected $2"
        status=1
    fi
}
failed=$(sanitizer_failed_tests "$log" | tr '\n' ' ')
expected="tst_dates tst_windowclose tst_pdfstream tst_opener tst_startup tst_photos "
if [ "$failed" = "$expected" ]; then
    echo "PASS: the failed tests are read from the log"
else
    echo "FAIL: failed tests read: $failed"
    status=1
fi
# The tool's crash after every check passed, in the test's own process.
expect tst_dates tool
# The tool's crash in a child, which the test reports as its FAIL! line.
expect tst_windowclose tool
# Leaks that no suppression names.
expect tst_pdfstream report
# A failed check, with nothing of the sanitizers.
expect tst_opener failure
# A child's report beside the tool's crash in the same FAIL! line.
expect tst_startup report
# A report of the test's own process, the tool crashing after it.
expect tst_photos report
# Suppressed leaks alone are no report; a process that ends without a word is a failure.
printf 'Suppressions used:\n  count      bytes template\n      3        216 libcrypto.so\n' | sanitizer_verdict | grep -qx failure \
    && echo "PASS: suppressed leaks alone" || { echo "FAIL: suppressed leaks alone"; status=1; }
exit $status
