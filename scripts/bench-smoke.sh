#!/usr/bin/env bash
# Runs every benchmark program of a benchmark build once, briefly, and fails when one exits
# with anything but 0 (a crash after the results are printed included) or skips a benchmark
# with an error. The figures of such a run mean nothing; it only shows that every program
# still runs to its end.
#   scripts/bench-smoke.sh <build dir> [seconds per benchmark, default 0.01]
set -uo pipefail
build="$1"
seconds="${2:-0.01}"

status=0
count=0
for exe in "$build"/bench/bench_*; do
  [ -f "$exe" ] && [ -x "$exe" ] || continue
  count=$((count + 1))
  name="$(basename "$exe")"
  out="$(QT_QPA_PLATFORM=offscreen "$exe" --benchmark_min_time="$seconds" 2>&1)"
  rc=$?
  if [ $rc -ne 0 ]; then
    printf '%s\n' "$out" | tail -n 20
    echo "bench: $name exited with $rc" >&2
    status=1
  elif printf '%s\n' "$out" | grep -q "ERROR OCCURRED"; then
    printf '%s\n' "$out" | grep "ERROR OCCURRED"
    echo "bench: $name skipped a benchmark with an error" >&2
    status=1
  else
    echo "bench: $name ran"
  fi
done
if [ $count -eq 0 ]; then
  echo "bench: no programs in $build/bench" >&2
  exit 1
fi
exit $status
