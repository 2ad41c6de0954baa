#!/usr/bin/env bash
# Runs every benchmark of a build once, briefly, to show that each still
# does its work: a benchmark that reports an error (Google Benchmark's
# "ERROR OCCURRED", which alone would still exit with 0) or exits otherwise
# than with 0 fails the pass. The figures of this pass mean nothing.
set -uo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
shopt -s nullglob
programs=("$build"/bin/bench_*)
if [ ${#programs[@]} -eq 0 ]; then
    echo "bench-brief: no benchmarks in $build/bin" >&2
    exit 1
fi
failed=0
for program in "${programs[@]}"; do
    output=$("$program" --benchmark_repetitions=1 --benchmark_min_time=0.01 2>&1)
    status=$?
    if [ $status -ne 0 ] || grep -q "ERROR OCCURRED" <<<"$output"; then
        echo "bench-brief: $(basename "$program") failed (exit status $status):" >&2
        grep -E "ERROR OCCURRED|reported an error" <<<"$output" >&2 || tail -n 20 <<<"$output" >&2
        failed=1
    else
        echo "bench-brief: $(basename "$program") ran"
    fi
done
exit $failed
