#!/bin/sh
# Builds and runs every benchmark of bench/, then prints one table of their ratios with the goal
# beside each. Usage: bench/run-all.sh [build folder, default "build"]
# Each benchmark runs offscreen in a folder of its own (a temporary one, also its HOME), so that
# no file of the checkout (my_config.ini and the like) is written. A benchmark's full output is
# kept in that folder's log, named in the table's notes when the run fails.
# Exits with 1 when a benchmark fails to run (it fails, warns or prints no figure); its row then
# says so and names its log. With QUORVIN_BENCH_QUICK=1 every benchmark runs at its small size
# (as in the suite), which checks the runs and this table, not the speed.
set -u

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build=${1:-build}
case $build in /*) ;; *) build=$(pwd)/$build ;; esac

benches=$(sed -n 's/^qt_add_executable(\(bench_[a-z_]*\).*/\1/p' "$here/CMakeLists.txt")

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVIN_BUILD_TESTS=ON || exit 1
fi
# shellcheck disable=SC2086
nice cmake --build "$build" -j3 --target $benches || exit 1

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvin-bench.XXXXXX")
results="$work/results.txt"
: >"$results"
failed=0
# Each benchmark but the start-up's runs on one processor, the last one this shell may use. Left
# free to move, a process pays for every page its script heap hands back with a flush of each
# processor it last ran on, which on a virtual machine costs tens of microseconds each and made
# the same run's ratios swing by a third. The start-up stays free: reading the fonts on a second
# processor while the login page is made is what it measures. The chunked list runs on two: its
# reader reads each piece on a thread of the pool while the reply arrives, and its test server,
# which a real school runs on a machine of its own, encrypts the replies on a thread beside it.
last_cpu=$(taskset -pc $$ 2>/dev/null | sed 's/.*[,:-] *\([0-9]*\)$/\1/')
# The last two processors this shell may use, as "a,b"; empty when it may use only one.
last_two=$(taskset -pc $$ 2>/dev/null | sed 's/.*: *//' | tr ',' '\n' \
    | awk -F- '{ for (c = $1; c <= ($2 == "" ? $1 : $2); c++) print c }' | tail -n 2 | paste -sd, -)
case "$last_two" in *,*) ;; *) last_two=$last_cpu ;; esac
for bench in $benches; do
    dir="$work/$bench"
    mkdir -p "$dir/run"
    chmod 700 "$dir/run"
    echo "running $bench..." >&2
    pin=""
    [ "$bench" = bench_startup ] || [ -z "$last_cpu" ] || pin="taskset -c $last_cpu"
    [ "$bench" != bench_chunkedlist ] || [ -z "$last_two" ] || pin="taskset -c $last_two"
    # shellcheck disable=SC2086
    if (cd "$dir" && HOME="$dir" XDG_CONFIG_HOME="$dir/.config" XDG_RUNTIME_DIR="$dir/run" QT_QPA_PLATFORM=offscreen \
        $pin "$build/bench/$bench" >"$dir/out.txt" 2>"$dir/err.txt"); then
        printf '#%s ok %s\n' "$bench" "$dir/out.txt" >>"$results"
    else
        printf '#%s failed %s\n' "$bench" "$dir/err.txt" >>"$results"
        failed=$((failed + 1))
    fi
    sed "s/^/$bench	/" "$dir/out.txt" >>"$results"
done

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); outputs in $work"
[ "${QUORVIN_BENCH_QUICK:-0}" = 0 ] || echo "quick mode (QUORVIN_BENCH_QUICK): small sizes, the figures mean nothing"
echo
awk -F'\t' '
# The goals of the slow spots being worked on; the other rows keep the goal their benchmark
# states, or none.
function goal(bench, step) {
    if (bench == "bench_notes" && step ~ /^reply to first frame/) return "1.5";
    if (bench == "bench_notes" && step ~ /^scroll one page/) return "1.5";
    if (bench == "bench_messages" && step ~ /^all parents once/) return "2";
    if (bench == "bench_messages" && step ~ /^name filter keystroke/) return "2";
    if (bench == "bench_classes" && step ~ /^reply to rows shown/) return "1.5";
    if (bench == "bench_classes" && step ~ /^MATIERES/) return "1.5";
    if (bench == "bench_chunkedlist" && step ~ /into MyTable/) return "1.5";
    if (bench == "bench_chunkedlist" && step ~ /4,096 characters/) return "1.5";
    # Rows of hostile texts at the bound of the reader never hold the window longer than this at once.
    if (bench == "bench_chunkedlist" && step ~ /longest hold of the event loop/) return "250 ms";
    if (bench == "bench_tables" && step ~ /^load 10,000 rows/) return "1.5";
    if (bench == "bench_startup" && step ~ /^login page/) return "1.2";
    if (bench == "bench_listmodel" && step ~ /^filter narrowing/ && step ~ /100000/) return "5 ms";
    if (bench == "bench_listmodel" && step ~ /^append a chunk/) return "3";
    # What a server text may cost a cell or a click: well under a second.
    if (bench == "bench_texteriche" && (step ~ /^lay out / || step ~ /^link check/)) return "1000 ms";
    # The tables of a server text, however many and however they span, lay out well under a
    # second.
    if (bench == "bench_texteriche" && step ~ /^207 tables of /) return "250 ms";
    return "";
}
function trim(s) {
    gsub(/^[ \t]+|[ \t:]+$/, "", s);
    if (s ~ /^\(/) { sub(/^\(/, "", s); sub(/\)$/, "", s) }
    return s;
}
function row(bench, step, ours, base, ratio, stated,    g, verdict) {
    g = goal(bench, step);
    if (g == "") g = stated;
    verdict = "";
    if (g ~ / ms$/) {
        verdict = (ours + 0 <= g + 0) ? "ok" : "OVER";
        g = "<= " g;
    } else if (g != "" && ratio != "-") {
        verdict = (ratio + 0 <= g + 0) ? "ok" : "OVER";
        g = "<= " g "x";
    } else if (g == "") {
        g = "-";
    }
    n++;
    B[n] = bench; S[n] = step; O[n] = ours; L[n] = base; R[n] = ratio; G[n] = g; V[n] = verdict;
}
function flush(    i) {
    for (i = 1; i <= np; i++) row(cur, PS[i], PM[i], "-", "-", "");
    np = 0;
}
# A benchmark that ran but gave no figure has stopped measuring what it says.
function ended(    i) {
    flush();
    if (cur != "" && status == "ok" && n == rowsBefore) {
        row(cur, "(the run printed no figure: see " logfile ")", "-", "-", "-", "");
        silent++;
    }
}
/^#/ {
    ended();
    split(substr($1, 2), h, " ");
    cur = h[1]; status = h[2]; logfile = h[3]; inTable = 0; sizes = 0; layout = 0; rowsBefore = n;
    if (h[2] == "failed") row(cur, "(the run failed: see " h[3] ")", "-", "-", "-", "");
    next;
}
{
    line = $2;
    # bench_texteriche: "body  25 KB  50 KB ..." then per body its time at each size, each after
    # the first with its ratio to the size before: one row per body, its largest size against
    # the one before. Then "text  reduce  120 px  793 px  total  height  chars": one row per text, the
    # whole (reduce and both layouts) against nothing, its height in the step.
    if (line ~ /^body( +[0-9]+ KB)+ *$/) {
        sizes = split(line, f, " +KB *") - 1;
        for (i = 1; i <= sizes; i++) { s = f[i]; sub(/^body +/, "", s); gsub(/ /, "", s); SZ[i] = s " KB" }
        layout = 0;
        next;
    }
    if (line ~ /^text +reduce +[0-9]+ px/) { layout = 1; sizes = 0; next }
    if (sizes > 0 && line !~ /^ *$/) {
        rest = line;
        for (i = sizes; i >= 1; i--) {
            if (!match(rest, / +[0-9.]+( \( *[0-9.inf]+x\))?$/)) break;
            cell = substr(rest, RSTART);
            rest = substr(rest, 1, RSTART - 1);
            split(cell, f, " +");
            MS[i] = f[2];
            RT[i] = (cell ~ /x\)$/) ? cell : "-";
            if (RT[i] != "-") { sub(/^.*\( */, "", RT[i]); sub(/x\)$/, "", RT[i]) }
        }
        if (i == 0) {
            row(cur, "reduce " trim(rest) ", " SZ[sizes] " vs " SZ[sizes - 1], MS[sizes], MS[sizes - 1], RT[sizes], "");
            next;
        }
    }
    if (layout && line !~ /^ *$/) {
        rest = line;
        # reduce, 120 px, 793 px, total, height, chars
        for (i = 6; i >= 1; i--) {
            if (!match(rest, / +[0-9.]+$/)) break;
            F[i] = substr(rest, RSTART);
            gsub(/ /, "", F[i]);
            rest = substr(rest, 1, RSTART - 1);
        }
        if (i == 0) {
            row(cur, "lay out " trim(rest) " (" F[5] " px high)", F[4], "-", "-", "");
            next;
        }
    }
    # scene.h: "step   12.34 ms   5.67 ms   2.18x", or "step   12.34 ms   -   -"
    if (match(line, /[ ]+[0-9.]+ ms[ ]+[0-9.]+ ms[ ]+[0-9.inf]+x$/)) {
        split(substr(line, RSTART), f, " +");
        sub(/x$/, "", f[6]);
        row(cur, trim(substr(line, 1, RSTART - 1)), f[2], f[4], f[6], "");
        next;
    }
    if (match(line, /[ ]+[0-9.]+ ms[ ]+-[ ]+-$/)) {
        split(substr(line, RSTART), f, " +");
        row(cur, trim(substr(line, 1, RSTART - 1)), f[2], "-", "-", "");
        next;
    }
    # bench_listmodel: "operation  rows  model ms  QSFPM ms  ratio" then one line per operation
    if (line ~ /^operation +rows +model ms/) { inTable = 1; next }
    if (inTable && match(line, /[ ]+[0-9]+[ ]+[0-9.]+[ ]+[0-9.]+[ ]+[0-9.a-z]+$/)) {
        split(substr(line, RSTART), f, " +");
        row(cur, trim(substr(line, 1, RSTART - 1)) ", " f[2] " rows", f[3], f[4], f[5], "");
        next;
    }
    # The others: "  label:   12.3 ms", "  label:  45.6 ms  ratio 3.70 (goal: at most 1.5)",
    # and bench_chunkedlist s "  ratio:  2.30 (goal: at most 3)" after its two figures.
    if (cur == "bench_listmodel") next;
    stated = "";
    if (match(line, /\(goal: at most [0-9.]+\)/)) stated = substr(line, RSTART + 15, RLENGTH - 16);
    if (match(line, /^ +ratio: +[0-9.]+/)) {
        split(line, f, " +");
        # the baseline first, then the measured figure, then figures of detail
        base = PM[1]; step = PS[2]; ours = PM[2];
        for (i = 3; i <= np; i++) { PS[i - 2] = PS[i]; PM[i - 2] = PM[i] }
        np -= 2;
        row(cur, step, ours, base, f[3], stated);
        flush();
        next;
    }
    if (match(line, /:? +[0-9.]+ ms([ )]|$)/)) {
        step = trim(substr(line, 1, RSTART - 1));
        split(substr(line, RSTART), f, " +");
        ms = (f[1] == ":" || f[1] == "") ? f[2] : f[1];
        if (ms !~ /^[0-9.]+$/) ms = f[3];
        if (match(line, /ratio [0-9.]+/)) {
            ratio = substr(line, RSTART + 6, RLENGTH - 6);
            base = np > 0 ? PM[np] : (ratio > 0 ? sprintf("%.1f", ms / ratio) : "-");
            if (np > 0) np--; # that figure was the baseline
            flush();
            row(cur, step, ms, base, ratio, stated);
        } else {
            np++; PS[np] = step; PM[np] = ms;
        }
    }
}
END {
    ended();
    w = 10;
    for (i = 1; i <= n; i++) if (length(S[i]) > w) w = length(S[i]);
    fmt = "%-18s %-" w "s %11s %11s %8s %10s %5s\n";
    printf fmt, "benchmark", "step", "ours ms", "base ms", "ratio", "goal", "";
    for (i = 1; i <= n; i++) printf fmt, B[i], S[i], O[i], L[i], R[i] (R[i] == "-" ? "" : "x"), G[i], V[i];
    exit (silent > 0 ? 1 : 0);
}
' "$results" || failed=$((failed + 1))

if [ "$failed" -gt 0 ]; then
    echo
    echo "$failed benchmark run(s) failed: see the rows above." >&2
    exit 1
fi
