#!/usr/bin/env bash
# Installs what is missing, builds the normal and the sanitizer configuration
# and runs every test in both: under CTest, one test to a process, then every
# test program once more in one process with its tests shuffled; then the
# fuzz harnesses for a short while.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
# The order of the shuffled runs: a new one every day, printed, and set with
# VRNL_SHUFFLE_SEED=N to run a failing order again.
shuffle_seed=${VRNL_SHUFFLE_SEED:-$((10#$(date -u +%Y%m%d) % 99999 + 1))}

# Runs each test program of a tests folder in one process with its tests in
# the shuffled order, from that folder (where CTest runs them), side by side:
# a test that passes only after another one, or only without it, fails here.
# run_shuffled DIR [SKIP [SHARDS]]: the programs matching SKIP are left out;
# with SHARDS above 1 each program's tests are split into that many shards
# (GoogleTest's own), each shard a process of its own, shuffled.
# Shows the output of the programs that failed, less the tests that passed
# (a crash leaves the test it crashed in last), with the command that runs
# it again; 1 when any failed.
run_shuffled() {
  local tests=$1 skip=${2:-} shards=${3:-1} logs program name run shard rc again failed=0
  logs=$(mktemp -d)
  echo "Shuffled runs of $tests/test_*: --gtest_shuffle --gtest_random_seed=$shuffle_seed, $shards shard(s) a program"
  for program in "$tests"/test_*; do
    [[ -f $program && -x $program ]] || continue
    name=${program##*/}
    [[ -n $skip && $name == $skip ]] && continue
    for ((shard = 0; shard < shards; shard++)); do
      run=$name.$shard
      (
        cd "$tests"
        if ((shards > 1)); then
          export GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard
        fi
        rc=0
        "./$name" --gtest_shuffle --gtest_random_seed="$shuffle_seed" >"$logs/$run.log" 2>&1 || rc=$?
        echo "$rc" >"$logs/$run.rc"
      ) &
    done
  done
  wait
  for program in "$logs"/*.rc; do
    run=$(basename "$program" .rc)
    rc=$(<"$program")
    [[ $rc == 0 ]] && continue
    awk '/^\[ RUN/ { run = $0; next }
         /^\[       OK \]/ { run = ""; next }
         /^\[----------\]/ || /^$/ { next }
         { if (run != "") print run; run = ""; print }
         END { if (run != "") print run }' "$logs/$run.log"
    again="./${run%.*} --gtest_shuffle --gtest_random_seed=$shuffle_seed"
    if ((shards > 1)); then
      again="GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=${run##*.} $again"
    fi
    echo "FAILED (exit $rc): cd $tests && $again"
    failed=1
  done
  rm -rf "$logs"
  return "$failed"
}

# Runs one phase and says how long it took, so that a CI log shows where
# the time goes; a phase that fails says so too and ends the run with its
# status.
phase() {
  local name=$1 start=$SECONDS rc=0
  shift
  "$@" || rc=$?
  if [[ $rc == 0 ]]; then
    echo "$name: $((SECONDS - start)) s"
  else
    echo "$name: $((SECONDS - start)) s, failed (exit $rc)"
  fi
  return "$rc"
}

phase deps "$top/tools/deps.sh"

phase "normal build" "$top/tools/build.sh" build
phase "normal CTest" ctest --test-dir "$top/build" -j "$jobs" --output-on-failure
phase "normal shuffled runs" run_shuffled "$top/build/tests"

phase "sanitizer build" "$top/tools/build.sh" build-asan -DVRNL_SANITIZE=ON -DVRNL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
export ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# What the system's libraries (D-Bus under SDL) keep until exit is not ours.
export LSAN_OPTIONS=suppressions=$top/tests/lsan.supp
phase "sanitizer CTest" ctest --test-dir "$top/build-asan" -j "$jobs" --output-on-failure
# The programs that play the real program on an X server hold a few tests
# of minutes each: their order is shuffled in the normal configuration and
# each ran alone here under CTest, so the sanitizer's shuffled runs leave
# them out (they would double its time). The others run in four shards each:
# the sanitizer's slow-down made the largest programs (test_app's season
# and credits runs) alone a quarter of an hour in one process; the normal
# configuration runs each whole in one process.
phase "sanitizer shuffled runs" run_shuffled "$top/build-asan/tests" 'test_app_program*' 4

# Every reader of outside data fuzzed for a short while (tools/fuzz.sh).
phase fuzzing "$top/tools/fuzz.sh"
echo "all: $SECONDS s"
