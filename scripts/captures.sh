#!/usr/bin/env bash
# A picture of every page: the demo school's data served on this machine, the program's main
# window filling a virtual screen (1366 x 768 unless QUORVIN_ECRAN names another size) at the
# scale the program takes for that screen (its own start-up sets it: 0.911458 at 1366 pixels
# wide, none from 1920 up), and a tour (scripts/captures/visite.qml) that logs in
# as the teacher and then as the secretary and opens every page, tab and drawer a user would.
# Each stop is written as one PNG, numbered in the order of the tour, once its page shows with
# its data; a stop whose page does not show fails the tour, naming the stop.
#
#   scripts/captures.sh                 into build/captures
#   scripts/captures.sh FOLDER          into FOLDER
#   QUORVIN_ECRAN=1920x1080 scripts/captures.sh FOLDER
#                                       on a screen of that size (width x height, in pixels)
#
# Uses the test build (build/, made if missing): the tour runs in the page-test runner, which
# serves tests/data/demo with its own certificate authority and stands in for the desktop, so
# nothing is opened or printed on this machine.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVIN_BUILD_DIR:-$top/build}
ecran=${QUORVIN_ECRAN:-1366x768}
if ! [[ $ecran =~ ^[1-9][0-9]{2,4}x[1-9][0-9]{2,4}$ ]]; then
    echo "QUORVIN_ECRAN: a screen size is written WIDTHxHEIGHT (1920x1080), not « $ecran »" >&2
    exit 2
fi
out=$(mkdir -p "${1:-$build/captures}" && cd "${1:-$build/captures}" && pwd)

"$top/scripts/setup.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVIN_BUILD_TESTS=ON >/dev/null
fi
nice cmake --build "$build" --target tst_qml -j3

# The tour's own home and working folder: what the program saves stays out of the user's.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/run"
chmod 700 "$home/run"
rm -f "$out"/*.png

status=0
# The run's output is kept beside the pictures: the tour fails on any warning the program gives
# (the machine's own, named in tests/warnings.h, show as information).
log="$out/visite.log"
set +e
(cd "$out" && env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" LC_ALL=C.UTF-8 \
    FONTCONFIG_FILE="$build/test-fonts.conf" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 ${ecran}x24 -noreset" \
    "$build/tests/qml/tst_qml" -program-scale -input "$top/scripts/captures/visite.qml") 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
warnings=$(grep -cE '^(QWARN|QCRITICAL|QFATAL) |Received a (warning|critical message)|warning\(s\) outside any test function' "$log" || true)
if [ "$warnings" -gt 0 ]; then
    echo "the tour gave $warnings warning(s):"
    grep -E -A1 '^(QWARN|QCRITICAL|QFATAL) |Received a (warning|critical message)|warning\(s\) outside any test function' "$log"
    [ "$status" -ne 0 ] || status=1
fi

echo "$(ls "$out"/*.png 2>/dev/null | grep -vc '\.echec\.png$') pictures in $out ($ecran)"
ls "$out"/*.echec.png 2>/dev/null | sed 's/^/failed stop, the screen then: /' || true
exit "$status"
