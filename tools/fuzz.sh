#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the fuzz harnesses (clang, build-fuzz/) and runs
# each for SECONDS (default 20), side by side on the cores. Fails when any
# harness reports a crash, a hang, a leak or a sanitizer finding (the input
# is kept in build-fuzz/findings/); prints every harness's executions.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
build=$top/build-fuzz
jobs=$(nproc)

# Only the harnesses, their libraries and the seed corpora are built here.
start=$SECONDS
cmake -S "$top" -B "$build" -G Ninja -DVRNL_FUZZ=ON -DVRNL_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang >/dev/null
ninja -C "$build" fuzz_all >/dev/null
echo "built the harnesses in $((SECONDS - start)) s"

harnesses=$(cd "$build/tests/fuzz" && ls fuzz_* | grep -v '^fuzz_seed_' | grep -v '\.' | sort)
runs=$build/runs
rm -rf "$runs"
mkdir -p "$runs" "$build/findings"

# One harness: its grown corpus in runs/<name>/corpus (the seeds stay
# untouched), its scratch files in runs/<name>/tmp, its log in runs/<name>/log.
# Inputs are never cut below the largest seed (libFuzzer's default limit is
# 4096 bytes, shorter than most of the game's files, whose later records
# would then never be reached).
run_one() {
  local name=$1 dir=$runs/$1
  mkdir -p "$dir/corpus" "$dir/tmp"
  local largest
  largest=$(find "$build/corpus/$name" -type f -printf '%s\n' 2>/dev/null | sort -n | tail -1)
  [ -n "$largest" ] && [ "$largest" -ge 4096 ] || largest=4096
  TMPDIR=$dir/tmp \
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1:abort_on_error=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/tests/fuzz/$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len="$largest" \
      -print_final_stats=1 -artifact_prefix="$build/findings/$name-" \
      "$dir/corpus" "$build/corpus/$name" >"$dir/log" 2>&1
  echo $? >"$dir/rc"
  rm -rf "$dir/tmp"
}
export -f run_one
export build runs seconds
echo "fuzzing $(echo "$harnesses" | wc -w) harnesses for ${seconds} s each on $jobs cores"
echo "$harnesses" | xargs -P "$jobs" -I{} bash -c 'run_one {}'

failed=0
for name in $harnesses; do
  dir=$runs/$name
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -1)
  rc=$(cat "$dir/rc")
  if [ "$rc" != 0 ] || grep -q -E 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$dir/log"; then
    printf '%-26s %12s executions  FAILED (see %s)\n' "$name" "${execs:-?}" "$dir/log"
    grep -m 3 -E 'ERROR:|runtime error:|Test unit written' "$dir/log" | sed 's/^/    /'
    failed=1
  else
    printf '%-26s %12s executions  ok\n' "$name" "$execs"
  fi
done
exit $failed
