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

# The tests of a program in shards of about equal time by the last CTest
# run's times in the folder's build (a test without one counts a second),
# the longest first into the shard with the least so far: one line a shard,
# its names joined by colons (a GoogleTest filter). A program that lists no
# test gets one shard of all, so that whatever it does still shows.
shard_tests() {
  local program=$1 shards=$2 costs=$3 list
  list=$("$program" --gtest_list_tests 2>/dev/null | awk -v costs="$costs" '
      BEGIN { while ((getline line < costs) > 0) { split(line, f, " "); if (f[3] != "") cost[f[1]] = f[3] } }
      /^[^ ]/ { suite = ($1 ~ /\.$/) ? $1 : ""; next }
      suite != "" { name = suite $1; print ((name in cost) ? cost[name] : 1), name }' |
    sort -rn | awk -v shards="$shards" '
      { best = 0; for (s = 1; s < shards; s++) if (load[s] < load[best]) best = s
        load[best] += $1; names[best] = names[best] (names[best] == "" ? "" : ":") $2 }
      END { for (s = 0; s < shards; s++) if (names[s] != "") print names[s] }') || true
  if [[ -z $list ]]; then
    echo '*'
  else
    echo "$list"
  fi
}

# Runs each test program of a tests folder in one process with its tests in
# the shuffled order, from that folder (where CTest runs them), side by side:
# a test that passes only after another one, or only without it, fails here.
# run_shuffled DIR [SKIP [SHARDS]]: the programs matching SKIP are left out;
# with SHARDS above 1 each program's tests are split into that many shards
# of about equal time (shard_tests), each shard a process of its own,
# shuffled. Shows the output of the programs that failed, less the tests
# that passed (a crash leaves the test it crashed in last), with the command
# that runs it again; 1 when any failed.
run_shuffled() {
  local tests=$1 skip=${2:-} shards=${3:-1} logs program name run shard rc again failed=0
  local -a filters
  logs=$(mktemp -d)
  echo "Shuffled runs of $tests/test_*: --gtest_shuffle --gtest_random_seed=$shuffle_seed, $shards shard(s) a program"
  for program in "$tests"/test_*; do
    [[ -f $program && -x $program ]] || continue
    name=${program##*/}
    [[ -n $skip && $name == $skip ]] && continue
    filters=('*')
    if ((shards > 1)); then
      mapfile -t filters < <(shard_tests "$program" "$shards" "$tests/../Testing/Temporary/CTestCostData.txt")
    fi
    for ((shard = 0; shard < ${#filters[@]}; shard++)); do
      run=$name.$shard
      printf '%s\n' "${filters[shard]}" >"$logs/$run.filter"
      (
        cd "$tests"
        rc=0
        "./$name" --gtest_filter="${filters[shard]}" --gtest_shuffle --gtest_random_seed="$shuffle_seed" \
          >"$logs/$run.log" 2>&1 || rc=$?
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
      again="$again --gtest_filter='$(<"$logs/$run.filter")'"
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
# them out (they would double its time). The others run in four shards each
# of about equal time: under the sanitizer the largest programs (test_app's
# seasons and credits) took a quarter of an hour in one process; the normal
# configuration runs each whole in one process.
phase "sanitizer shuffled runs" run_shuffled "$top/build-asan/tests" 'test_app_program*' 4

# Every reader of outside data fuzzed for a short while (tools/fuzz.sh).
phase fuzzing "$top/tools/fuzz.sh"
echo "all: $SECONDS s"
