#!/usr/bin/env bash
# Installs what is missing, builds the normal and the sanitizer configuration
# and runs every test in both, then the fuzz harnesses for a short while.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$top/tools/deps.sh"

"$top/tools/build.sh" build
ctest --test-dir "$top/build" -j "$jobs" --output-on-failure

"$top/tools/build.sh" build-asan -DVRNL_SANITIZE=ON -DVRNL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$top/build-asan" -j "$jobs" --output-on-failure

# Every reader of outside data fuzzed for a short while (tools/fuzz.sh).
"$top/tools/fuzz.sh"
