#!/usr/bin/env bash
# The shown game's pace: runs vrnl in a game under Xvfb (software back-end,
# no vsync) and reports the game steps and presented frames per second and
# the program's peak resident size.
#
#   bench/run_game_rate.sh [RUN_DIR] [SECONDS]
#
# RUN_DIR is a built run directory (default build-rel/run, else build/run);
# it is copied into a scratch folder, so the run writes nothing into it and
# its graphics options (the software back-end) hold. The program starts with
# "-ratelog": a game begins as soon as the front end reaches its main screen,
# and every second it logs that second's steps and frames. The game is
# played for SECONDS (default 70) seconds; the figures are those of the
# minute after its first 10 seconds (fewer when SECONDS is under 70).
# Goal: steps/s at least 29.5 (mean), frames/s at least 60.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
run=${1:-}
if [ -z "$run" ]; then
  if [ -x "$top/build-rel/run/vrnl" ]; then run=$top/build-rel/run; else run=$top/build/run; fi
fi
seconds=${2:-70}
skip=10
[ -x "$run/vrnl" ] || { echo "run_game_rate: no vrnl in $run (build first)" >&2; exit 2; }

scratch=$(mktemp -d /tmp/vrnl-rate.XXXXXX)
xvfb_pid=""
vrnl_pid=""
cleanup() {
  if [ -n "$vrnl_pid" ] && kill -0 "$vrnl_pid" 2>/dev/null; then
    kill -TERM "$vrnl_pid" 2>/dev/null || true
    for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$vrnl_pid" 2>/dev/null || break; sleep 0.5; done
    kill -KILL "$vrnl_pid" 2>/dev/null || true
  fi
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# A display number nobody holds.
display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "run_game_rate: no free display number" >&2; exit 2; }
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.2; done
[ -e "/tmp/.X11-unix/X$display" ] || { echo "run_game_rate: Xvfb did not start" >&2; exit 2; }

cp -a "$run" "$scratch/run"
mkdir -p "$scratch/config"
log=$scratch/rate.log
(cd "$scratch/run" && exec env DISPLAY=":$display" XDG_CONFIG_HOME="$scratch/config" ./vrnl -ratelog) \
  >"$scratch/vrnl.out" 2>"$log" &
vrnl_pid=$!

# Until the game has been played for the time asked (the scene load and the
# start-up pictures come first), or the program ends, or time runs out.
peak_kb=0
deadline=$((SECONDS + seconds + 180))
while kill -0 "$vrnl_pid" 2>/dev/null; do
  hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$vrnl_pid/status" 2>/dev/null || true)
  [ -n "$hwm" ] && [ "$hwm" -gt "$peak_kb" ] && peak_kb=$hwm
  played=$(grep -c 'state=2 ' "$log" || true)
  [ "$played" -ge "$seconds" ] && break
  if [ "$SECONDS" -ge "$deadline" ]; then echo "run_game_rate: the game did not run for ${seconds}s in time" >&2; break; fi
  sleep 1
done
if ! kill -0 "$vrnl_pid" 2>/dev/null; then
  echo "run_game_rate: vrnl ended early; its log:" >&2
  tail -20 "$log" >&2
fi

# The seconds in the game from its first on, less the first ones.
awk -v skip="$skip" -v keep=60 '
  / state=2 / { n++; if (n > skip && n <= skip + keep) {
      for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
      print v["steps"], v["frames"] } }' "$log" >"$scratch/seconds.txt"
count=$(wc -l <"$scratch/seconds.txt")
if [ "$count" -eq 0 ]; then
  echo "run_game_rate: no second of the game was logged" >&2
  exit 1
fi
stats() {  # column -> "min median mean"
  cut -d' ' -f"$1" "$scratch/seconds.txt" | sort -n | awk '
    { a[NR] = $1; s += $1 }
    END { med = NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
          printf "min %d  median %.1f  mean %.2f", a[1], med, s / NR }'
}
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$run/../CMakeCache.txt" 2>/dev/null || true)
echo "vrnl game rate: $count seconds after the first $skip of the game (run dir $run, build ${build_type:-unknown})"
echo "  steps/s:  $(stats 1)"
echo "  frames/s: $(stats 2)"
echo "  peak resident size (VmHWM): $((peak_kb / 1024)) MB ($peak_kb kB)"
scene=$(grep -m1 'scene memory' "$log" | sed 's/^vrnl-rate: //' || true)
if [ -n "$scene" ]; then echo "  $scene"; fi
echo "  machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
