#!/usr/bin/env bash
# Installs what is missing, builds, writes the run directory build/run/ and
# runs the game's main job from it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/deps.sh"
"$top/tools/build.sh" build
run="$top/build/run"
cd "$run"
# The build has written the data tree; play one computer-against-computer
# game with the real game core and show its box score.
"$top/build/tools/vrnl-sim" --games 1 --seed 7
cat "$run/BoxScore.txt"
