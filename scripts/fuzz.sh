#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build, all at once, each for the same fixed time, and fails
# when any of them finds a crash, a sanitizer report, a broken property, a hang or a leak.
#   scripts/fuzz.sh <build dir> <seconds> [target...]   (targets without "fuzz_"; default all)
# New inputs go to <build dir>/fuzz-corpus/<target>/ (kept between runs), findings to
# <build dir>/fuzz-findings/; the seeds in tests/fuzz/corpus/<target>/ are only read.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
seconds="$2"
shift 2

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$build"/tests/fuzz/fuzz_*; do
    [ -x "$exe" ] && [ -f "$exe" ] && targets+=("$(basename "$exe" | sed 's/^fuzz_//')")
  done
fi
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no targets in $build/tests/fuzz" >&2
  exit 1
fi

mkdir -p "$build/fuzz-findings" "$build/fuzz-logs"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/fuzz-corpus/$t"
  # <target>.options: libFuzzer flags, one a line; "asan:name=value" adds a sanitizer option.
  extra=()
  asan="detect_stack_use_after_return=1:allocator_may_return_null=1"
  if [ -f "$root/tests/fuzz/$t.options" ]; then
    while read -r line; do
      case "$line" in
        ''|'#'*) ;;
        asan:*) asan="$asan:${line#asan:}" ;;
        *) extra+=("$line") ;;
      esac
    done <"$root/tests/fuzz/$t.options"
  fi
  ASAN_OPTIONS="$asan" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/fuzz-findings/$t-" "${extra[@]}" \
      "$build/fuzz-corpus/$t" "$root/tests/fuzz/corpus/$t" >"$build/fuzz-logs/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(grep -m1 '^stat::number_of_executed_units' "$build/fuzz-logs/$t.log" | awk '{print $2}')
    echo "fuzz $t: ok, ${runs:-?} inputs in ${seconds}s"
  else
    failed=1
    echo "fuzz $t: FINDING (log $build/fuzz-logs/$t.log, input in $build/fuzz-findings/)"
    tail -n 40 "$build/fuzz-logs/$t.log"
  fi
done
exit $failed
